// The cannon, shown once the model stands: every press on something in the
// scene fires a ball from the muzzle straight ahead (+z) and turns the cannon
// by the ballistic velocity towards the point hit.
#pragma once

#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"

namespace games {

class CanonFire : public platform::Component {
  public:
    // The ball to copy, carrying an Explosion.
    platform::Handle<platform::RigidBody> cannonballInstance;
    // The muzzle.
    platform::Handle<platform::SceneObject> firePosition;

    void onFrame() override;

    static void describe(platform::Describe<CanonFire>& d);

  private:
    void fireAt(platform::Vec3 p);

    // The launch angle in degrees.
    float angle = 45;
};

} // namespace games
