// A pointer's trigger: whatever enters it is written to the log, loses its
// sphere collider (so it is hit once) and goes to `MessageReceiver` as the
// argument of the named message `message`, with a light-impact haptic.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class HitBalls : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> MessageReceiver;
    std::string message;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<HitBalls>& d);
};

} // namespace games
