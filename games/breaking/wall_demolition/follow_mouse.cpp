/*
 * Moves the machine after the pointer with short tweens that are started again on each held frame.
 * The press fixes the distance used along the pointer's ray, and press, release and movement are
 * handled in that order, so the frame of a release starts no move.
 */
#include "games/breaking/wall_demolition/follow_mouse.h"

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/tween/tween.h"

namespace games {

using platform::Input;
using platform::Vec3;

namespace {

constexpr float kFollowTime = 0.7f;
constexpr float kSnapTime = 0.1f;

platform::AudioSource& machineSound() {
    return platform::findNeeded("machine_S").need<platform::AudioSource>();
}

void linearLocalMove(platform::SceneObject& machine, Vec3 to, float seconds) {
    platform::localMoveTo(machine, to, seconds).ease(platform::Ease::Linear);
}

} // namespace

void followMouse::onStart() {
    playIt = true;
}

void followMouse::onFrame() {
    if (Input::mouseDown(0) && playIt) {
        distance = (transform().position() - camera_.get().transform().position()).length();
        dragging = true;
    }
    if (Input::mouseUp(0)) {
        dragging = false;
        // Runs at any release, even when no drag was under way.
        machineSound().stop();
    }
    if (dragging && playIt) drag();
}

void followMouse::drag() {
    platform::SceneObject& machine = object();
    Vec3 p = camera_.get().screenPointToRay(Input::mousePosition()).at(distance);
    // Only x and y come from the ray; z is the machine's present world z.
    pos1 = {p.x, p.y, transform().position().z};
    // The limits themselves count as outside: with Xgreater at 5, x = 4.9 starts a glide and x = 5
    // does not.
    if (posXless < p.x && p.x < Xgreater && Yless < p.y && p.y < Ygreater)
        linearLocalMove(machine, pos1, kFollowTime);
    platform::AudioSource& noise = machineSound();
    // drag() runs on each held frame, so a sound already playing is left to run.
    if (!noise.isPlaying()) noise.play();

    // Outside the box: back to its edge.
    Vec3 at = transform().position();
    float z = transform().localPosition().z;
    // At most one of these three moves starts in a frame, x before y. The upper y limit is tested
    // separately and sets the position at once, without a tween.
    if (at.x > Xgreater)
        linearLocalMove(machine, {Xgreater, pos1.y, z}, kSnapTime);
    else if (at.x < posXless)
        linearLocalMove(machine, {posXless, pos1.y, z}, kSnapTime);
    else if (at.y < Yless)
        linearLocalMove(machine, {pos1.x, Yless, z}, kSnapTime);
    if (at.y > Ygreater) transform().setPosition({p.x, Ygreater, at.z});
}

void followMouse::describe(platform::Describe<followMouse>& d) {
    d.field("Xgreater", &followMouse::Xgreater)
        .field("posXless", &followMouse::posXless)
        .field("Ygreater", &followMouse::Ygreater)
        .field("Yless", &followMouse::Yless)
        .field("playIt", &followMouse::playIt);
}

} // namespace games
