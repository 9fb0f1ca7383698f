// The ball mover toy's ball. Two hold buttons push it: the left one along its
// own forward axis, the right one backward, a fixed distance a frame (the
// frame time of the frame a button went down; any release stops it until
// the next press). Its world x and z stay inside the limits. Touching the
// object tagged "Respawn" puts it back at its start with the "Die" sound;
// bumping into "Obstacle" plays "BallHitSound" once until a contact ends.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::SceneObject;

class BallController : public platform::Component {
  public:
    Handle<SceneObject> leftB;  // child 0: the pressed look
    Handle<SceneObject> rightB; // child 0 likewise
    float speed = 0;
    float xMin = 0, xMax = 0;
    float zMin = 0, zMax = 0;

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const platform::Contact& contact) override;
    void onContactExit(const platform::Contact& contact) override;

    // Bound to the two buttons' pointer down and up.
    void OnLeftPointerDown();
    void OnLeftPointerUp();
    void OnRightPointerDown();
    void OnRightPointerUp();

    // Read-only views of the private state.
    platform::Vec3 start() const { return startPos; }
    bool leftHeld() const { return left; }
    bool rightHeld() const { return right; }
    int contacts() const { return counter; }

    static void describe(platform::Describe<BallController>& d);

  private:
    // Any release stops the ball, whichever button is still held.
    void buttonDown(bool& held, const Handle<SceneObject>& button);
    void buttonUp(bool& held, const Handle<SceneObject>& button);
    void respawn();

    platform::Vec3 startPos;
    bool left = false;
    bool right = false;
    int counter = 0;
};

} // namespace games
