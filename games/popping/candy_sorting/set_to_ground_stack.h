// A trigger that gathers every object entering it under one parent, keeping
// the object's place in the world.
#pragma once

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/registry.h"

namespace games {

class SetToGroundStack : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> parentPostion;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<SetToGroundStack>& d);
};

} // namespace games
