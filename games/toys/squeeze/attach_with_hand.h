// The trigger below the squeeze game's box: an object tagged "obj" that
// enters it stops being kinematic and gets gravity, so it falls, and the
// trigger's sound plays unless it is playing already.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class AttachWithHand : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> sound;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<AttachWithHand>& d);
};

} // namespace games
