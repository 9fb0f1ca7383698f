/*
 * Moves a ball by two hold buttons and handles what it touches. The pointer handlers only set a
 * held flag and the step size; onFrame turns these into movement and then applies the limits. The
 * contact handlers are separate from this: they play the hit sound or send the ball back to the
 * position saved at start.
 */
#include "games/toys/ball_mover/ball_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/rigid_body.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace games {

using platform::Time;
using platform::Vec3;

namespace {

// The sound objects are looked up at each use.
void playNamed(const char* name) {
    platform::findNeeded(name).need<platform::AudioSource>().play();
}

void showPressed(const Handle<SceneObject>& button, bool on) {
    button->child(0).setActive(on);
}

} // namespace

void BallController::describe(platform::Describe<BallController>& d) {
    d.field("leftB", &BallController::leftB)
        .field("rightB", &BallController::rightB)
        .field("speed", &BallController::speed)
        .field("xMin", &BallController::xMin)
        .field("xMax", &BallController::xMax)
        .field("zMin", &BallController::zMin)
        .field("zMax", &BallController::zMax)
        .op("OnLeftPointerDown", &BallController::OnLeftPointerDown)
        .op("OnLeftPointerUp", &BallController::OnLeftPointerUp)
        .op("OnRightPointerDown", &BallController::OnRightPointerDown)
        .op("OnRightPointerUp", &BallController::OnRightPointerUp);
}

void BallController::onStart() {
    counter = 0;
    startPos = transform().position();
    left = right = false;
}

void BallController::onFrame() {
    platform::Transform& t = transform();
    // The step is added once a frame with no further time scaling: a press in a frame of 0.02 s
    // moves the ball by 0.02 times forward() on each frame. With both buttons held the two steps
    // cancel out.
    if (left) t.setPosition(t.position() + t.forward() * speed);
    if (right) t.setPosition(t.position() - t.forward() * speed);
    // Limits are applied after both steps and also with no button held, so a ball moved by
    // something else is brought back too. The y value passes through unchanged.
    Vec3 p = t.position();
    t.setPosition({platform::limit(p.x, xMin, xMax), p.y, platform::limit(p.z, zMin, zMax)});
}

void BallController::buttonDown(bool& held, const Handle<SceneObject>& button) {
    held = true;
    // Overwrites any speed set in the scene; the later press also sets the step for a button
    // already held.
    speed = Time::delta();
    showPressed(button, true);
    playNamed("ClickDown");
}

void BallController::buttonUp(bool& held, const Handle<SceneObject>& button) {
    // One speed serves both buttons, so the other flag may stay true while its step is zero.
    speed = 0;
    held = false;
    showPressed(button, false);
    playNamed("ClickUp");
}

void BallController::OnLeftPointerDown() {
    buttonDown(left, leftB);
}
void BallController::OnLeftPointerUp() {
    buttonUp(left, leftB);
}
void BallController::OnRightPointerDown() {
    buttonDown(right, rightB);
}
void BallController::OnRightPointerUp() {
    buttonUp(right, rightB);
}

void BallController::onContactEnter(const platform::Contact& contact) {
    SceneObject& other = contact.object();
    if (other.compareTag("Respawn")) respawn();
    if (other.name == "Obstacle") {
        // Only the first Obstacle contact since the last reset sounds: enter, enter, exit, enter
        // plays on the first and third enter. Contacts with other objects do not raise the
        // counter, but their exit resets it.
        if (counter++ == 0) playNamed("BallHitSound");
    }
}

void BallController::onContactExit(const platform::Contact&) {
    counter = 0;
}

// Kinematic from the touch until the zero-length tween has put it back.
void BallController::respawn() {
    playNamed("Die");
    platform::RigidBody& body = object().need<platform::RigidBody>();
    body.isKinematic = true;
    // The callback takes a copy of this handle, because it may run after this function's locals
    // are gone.
    Handle<platform::RigidBody> held = body.handleAs<platform::RigidBody>();
    platform::localMoveTo(object(), startPos, 0).onComplete([held] { held->isKinematic = false; });
}

} // namespace games
