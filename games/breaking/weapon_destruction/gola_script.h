// A cannonball: meeting a structure's root brings the whole structure down
// at once and wins the level.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class GolaScript : public platform::Component {
  public:
    // The object that holds the DestructionMain.
    platform::Handle<platform::SceneObject> level;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<GolaScript>& d);

  private:
    platform::Handle<platform::SceneObject> obj;
};

} // namespace games
