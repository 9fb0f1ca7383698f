// The marble pattern's release controllers, one class per layout, sharing
// this body. While the pointer is held on the layout's board, a held-frame
// counter advances and every few frames one more of the nine balls is
// switched on (with its own sound); after the ninth the hold hint gives way
// to the arrow and the camera rises. One more step arms the gate; touching it
// slides both gates apart, starts the rolling sound and sends the camera
// along the run.
//
// Each layout sets the physics world's gravity at start; when its scene ends
// the controller gives back the gravity it found, so that later scenes do not
// fall along -Z.
#pragma once

#include <string_view>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;
using platform::Vec3;

// What differs between the layouts' controllers.
struct ReleaseRules {
    const char* board;  // the collider held to release the balls
    int firstBallFrame; // M: the first ball after M held frames, each next one after M - 1 more
    Vec3 gravity;       // set at start
    float riseY;        // the camera's local Y at count 9 ...
    float riseSeconds;  // ... reached in this time
    const char* gate;   // the gate touched to open
    float rideZ;        // the camera's local Z once the gates open ...
    float rideSeconds;  // ... reached in this time
};

class ReleaseController : public platform::Component {
  public:
    List<Handle<SceneObject>> BallsArray;
    Handle<SceneObject> TAP;
    Handle<SceneObject> ARROW;

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    // The release state: 0..9 balls out, 10 armed, 12 opened.
    int ballCounterValue() const { return ballCounter; }
    // Held frames on the board, with the extra step at each ball.
    int heldCount() const { return count; }
    const ReleaseRules& rules() const { return rules_; }

  protected:
    explicit ReleaseController(const ReleaseRules& rules) : rules_(rules) {}

    // One step of the counter and what its value asks for.
    void myfun();
    // What rises at count 9: "Main Camera"; layout 7 raises its rig.
    virtual SceneObject& riser();
    // The gate touch once armed (ARROW off and the counter at 12 are done).
    virtual void openGates();
    // The two gates' slides when they open: "Right" and "Left".
    virtual void slideGates();
    // The right gate to local X -8, the left to 8, in 0.5 s.
    static void slideApart(SceneObject& right, SceneObject& left);
    // Plays, from its start, the audio source of the object of that name.
    static void playSoundOf(std::string_view objectName);
    // Every ray hit while held, before the board test.
    virtual void onPointerHit(SceneObject& hit) {}

    template <class T> static void describeShared(platform::Describe<T>& d) {
        d.field("BallsArray", &ReleaseController::BallsArray)
            .field("TAP", &ReleaseController::TAP)
            .field("ARROW", &ReleaseController::ARROW);
    }

    int ballCounter = 0;
    int count = 0;

  private:
    void releaseBall(int number);

    const ReleaseRules& rules_;
    Handle<platform::Camera> camera_;
    Vec3 foundGravity_;
    bool gravitySet_ = false;
};

} // namespace games
