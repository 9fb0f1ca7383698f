/*
 * Follows the mouse button frame by frame and turns a swipe into a drawn line and a knife
 * movement. A press stores mouseStart, held frames refresh m and both ends of the line, and the
 * release takes the last m for the knife before retreat() sends it away. The moves left are read
 * from Cutting on the level object at the top of each frame, so one frame acts on one answer
 * throughout. onStart has to fill lineRenderer before the first frame uses it.
 */
#include "games/breaking/fruit_juice/mouse_input_representation_behaviour.h"

#include "games/breaking/fruit_juice/cutting.h"
#include "games/breaking/fruit_juice/pointer_world.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/tween/tween.h"

namespace games {

using platform::Input;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kRetreatX = -100;
constexpr float kRetreatDelay = 0.25f;
constexpr float kRetreatTime = 0.1f;

Vec3 onPlane(Vec2 p) {
    return {p.x, p.y, 0};
}

} // namespace

void MouseInputRepresentationBehaviour::onStart() {
    auto& line = object().need<platform::LineRenderer>();
    lineRenderer = line.handleAs<platform::LineRenderer>();
    line.sortingLayerName = "Foreground";
}

void MouseInputRepresentationBehaviour::onFrame() {
    bool movesLeft = level->need<Cutting>().Moves > 0;
    if (Input::mouseDown(0)) {
        if (movesLeft) {
            mouseStart = fruit_juice::pointerWorldPoint();
            knife->transform().setPosition(onPlane(mouseStart));
            swipeHint->setActive(false);
        } else {
            retreat();
        }
    }
    platform::LineRenderer& line = *lineRenderer;
    // Held with no moves left, neither branch runs and the line keeps the state it had.
    if (!Input::mouseHeld(0)) {
        line.setEnabled(false);
    } else if (movesLeft) {
        m = fruit_juice::pointerWorldPoint();
        line.setEnabled(true);
        line.setPosition(0, onPlane(mouseStart));
        line.setPosition(1, onPlane(m));
    }
    if (!Input::mouseUp(0)) return;
    if (movesLeft) {
        // m comes from the last held frame; the release reads no new point.
        knife->transform().setPosition(onPlane(m));
        retreat();
        auto& sound = knife->need<platform::AudioSource>();
        // A sound still playing from the swipe before is left to finish, not restarted.
        if (!sound.isPlaying()) sound.play();
    } else {
        retreat();
    }
}

void MouseInputRepresentationBehaviour::retreat() {
    float y = knife->transform().position().y;
    // The knife rests at the swipe's end for the delay, so it arrives 0.35 s after this call.
    platform::localMoveTo(*knife, {kRetreatX, y, 0}, kRetreatTime).delay(kRetreatDelay);
}

void MouseInputRepresentationBehaviour::describe(platform::Describe<MouseInputRepresentationBehaviour>& d) {
    d.field("knife", &MouseInputRepresentationBehaviour::knife)
        .field("level", &MouseInputRepresentationBehaviour::level)
        .field("swipeHint", &MouseInputRepresentationBehaviour::swipeHint);
}

} // namespace games
