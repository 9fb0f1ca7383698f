// The trigger at the end of the red-chilli belt: a good item that arrives is
// counted and dropped, a spoiled one costs a heart and is dropped, and the end
// marker ends the play. Everything dropped is gone 5 s later.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class FinalPositionCheck : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> Level;
    platform::Handle<platform::SceneObject> sound;
    platform::List<platform::Handle<platform::SceneObject>> hearts;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<FinalPositionCheck>& d);
};

} // namespace games
