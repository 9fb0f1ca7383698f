// A pistol bullet: each structure piece it passes through is counted against
// the controller's hit budget and knocked loose; once the budget is spent the
// next piece met wins the level.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class BulletScript : public platform::Component {
  public:
    // The object that holds the DestructionMain.
    platform::Handle<platform::SceneObject> level;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<BulletScript>& d);
};

} // namespace games
