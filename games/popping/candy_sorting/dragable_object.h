// A physics drag for the camera on its own object: a press picks the body
// under the pointer, and every physics step sets its velocity towards the
// point under the finger at the press's distance. Without a camera on its
// object it does nothing.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"

namespace games {

class DragableObject : public platform::Component {
  public:
    float forceAmount = 500;

    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    platform::RigidBody* selected() const { return selectedRigidbody.get(); }

    static void describe(platform::Describe<DragableObject>& d);

  private:
    platform::Vec3 pointerAt(float distance) const;

    platform::Handle<platform::Camera> targetCamera;
    platform::Handle<platform::RigidBody> selectedRigidbody;
    float selectionDistance = 0;
    platform::Vec3 originalScreenTargetPosition;
    platform::Vec3 originalRigidbodyPos;
};

} // namespace games
