/*
 * Drives the whole release from one counter, ballCounter. While the pointer is held, onFrame casts
 * a ray and passes a hit on the board to myfun, which counts the frame and at each step lets out a
 * ball or arms the gate. A gate hit acts only at 10 and moves the counter to 12, so the gates open
 * once.
 */
#include "games/crafts/marble_pattern/release_controller.h"

#include <string>

#include "games/crafts/marble_pattern/named_object.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/tween/authored_tween.h"
#include "platform/tween/tween.h"

namespace games {

using platform::Ease;
using platform::Input;
using platform::Physics;

namespace {

constexpr int kBalls = 9;
constexpr int kArmed = 10;
constexpr int kOpened = 12;
constexpr float kRayLength = 100;
constexpr float kGateSlide = 8;
constexpr float kGateSeconds = 0.5f;

} // namespace

void ReleaseController::onStart() {
    ballCounter = 0;
    TAP->need<platform::AuthoredTween>().Play();
    // Read before the layout's own gravity replaces it, as onDestroy writes this value back.
    foundGravity_ = Physics::gravity();
    gravitySet_ = true;
    Physics::setGravity(rules_.gravity);
}

void ReleaseController::onDestroy() {
    // If onStart never got this far, there is no gravity to give back.
    if (gravitySet_) Physics::setGravity(foundGravity_);
}

void ReleaseController::onFrame() {
    if (!Input::mouseHeld(0)) return;
    // The camera is kept between frames and looked up again once it is gone or disabled.
    if (!camera_ || !camera_->isActiveAndEnabled()) {
        platform::Camera* main = platform::Camera::main();
        if (!main) throw platform::MissingObject("no main camera");
        camera_ = main->handleAs<platform::Camera>();
    }
    platform::RaycastHit hit;
    if (!Physics::raycast(camera_->screenPointToRay(Input::mousePosition()), hit, kRayLength,
                          platform::kDefaultRaycastLayers))
        return;
    SceneObject& touched = hit.object();
    onPointerHit(touched);
    if (touched.name == rules_.board) myfun();
    if (touched.name == rules_.gate && ballCounter == kArmed) {
        ARROW->setActive(false);
        ballCounter = kOpened;
        openGates();
    }
    platform::logLine(std::to_string(ballCounter));
}

void ReleaseController::myfun() {
    ++count;
    // With firstBallFrame 5, ball 1 comes on held frame 5 and the extra step makes the count 6, so
    // ball 2 comes at count 10, four frames later. The test still passes at 9, so a tenth step, on
    // held frame 41, arms the gate.
    if (count % rules_.firstBallFrame == 0 && ballCounter <= kBalls) {
        ++ballCounter;
        ++count;
    }
    if (ballCounter >= 1 && ballCounter < kBalls) {
        releaseBall(ballCounter);
    } else if (ballCounter == kBalls) {
        releaseBall(kBalls);
        TAP->setActive(false);
        ARROW->setActive(true);
        platform::localMoveY(riser(), rules_.riseY, rules_.riseSeconds).ease(Ease::Linear);
    }
}

// Entry 9 - n of the array is ball n; its own source plays from the start.
void ReleaseController::releaseBall(int number) {
    // Ball 1 is entry 8 and ball 9 is entry 0.
    BallsArray[kBalls - number]->setActive(true);
    playSoundOf(std::to_string(number));
}

void ReleaseController::playSoundOf(std::string_view objectName) {
    objectNamed(objectName).need<platform::AudioSource>().play();
}

SceneObject& ReleaseController::riser() {
    return objectNamed("Main Camera");
}

void ReleaseController::openGates() {
    // Moves "Main Camera" itself, not riser(), so a layout that overrides only the riser keeps
    // this ride.
    platform::localMoveZ(objectNamed("Main Camera"), rules_.rideZ, rules_.rideSeconds).ease(Ease::Linear);
    slideGates();
    playSoundOf("DragBallsSound");
}

void ReleaseController::slideGates() {
    slideApart(objectNamed("Right"), objectNamed("Left"));
}

void ReleaseController::slideApart(SceneObject& right, SceneObject& left) {
    platform::localMoveX(right, -kGateSlide, kGateSeconds).ease(Ease::Linear);
    platform::localMoveX(left, kGateSlide, kGateSeconds).ease(Ease::Linear);
}

} // namespace games
