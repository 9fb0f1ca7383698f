/*
 * Balls is the entry for the controls, and the timed work runs in routines started by name. A
 * pointer down sets stoped and starts a press, which notes each weight in pressVal; a pointer up
 * clears stoped and judges that weight, either starting a spring-back or marking the ball as left
 * in. Once both marks are set, release starts a turn, which clears them and flips RotationCheck.
 * Green and orange share the same routines, which get their balls as member pointers.
 */
#include "games/toys/press_balls/press_balls.h"

#include "platform/fields.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"

namespace games {

namespace {

// Indices into clipsSource, which therefore needs at least four entries in this order.
constexpr int kPressClip = 0, kSpringBackClip = 1, kTurnClip = 2, kPopClip = 3;
constexpr int kFirstWeight = 5;
constexpr int kFullWeight = 100; // a press ends once its weight passes this
// A press writes 5, 11, ..., 59, 65, so in practice 59 is the last weight that springs back and 65
// the first that stays in.
constexpr int kLeftInAbove = 60; // a release above this leaves the ball in
constexpr float kTurnSeconds = 1.5f;

} // namespace

void PressBalls::describe(platform::Describe<PressBalls>& d) {
    d.field("greenBall1", &PressBalls::greenBall1)
        .field("orangeBall1", &PressBalls::orangeBall1)
        .field("greenBall2", &PressBalls::greenBall2)
        .field("orangeBall2", &PressBalls::orangeBall2)
        .field("board", &PressBalls::board)
        .field("audio", &PressBalls::audio)
        .field("audio2", &PressBalls::audio2)
        .field("clipsSource", &PressBalls::clipsSource)
        .op("Balls", &PressBalls::Balls)
        .routine("PressGreenBall1", &PressBalls::PressGreenBall1)
        .routine("UnPressGreenBall1", &PressBalls::UnPressGreenBall1)
        .routine("PressOrangeBall1", &PressBalls::PressOrangeBall1)
        .routine("UnPressOrangeBall1", &PressBalls::UnPressOrangeBall1)
        .routine("BoardRotateClockWise", &PressBalls::BoardRotateClockWise)
        .routine("BoardRotateAntiClockWise", &PressBalls::BoardRotateAntiClockWise);
}

void PressBalls::onStart() {
    // The flag reads the other way round from its name: true lets a press go on, false ends it.
    stoped = true;
}

void PressBalls::Balls(int ballVal) {
    switch (ballVal) {
    case 0:
        stoped = true;
        startRoutine("PressGreenBall1");
        break;
    case 1:
        release(checkUnPressGreenBall1IsCalled, "UnPressGreenBall1");
        break;
    case 2:
        stoped = true;
        startRoutine("PressOrangeBall1");
        break;
    case 3:
        release(checkUnPressOrangeBall1IsCalled, "UnPressOrangeBall1");
        break;
    default:
        break;
    }
}

// Any press still running ends at its next step, whichever ball it pushes.
void PressBalls::release(bool& leftIn, const char* springBackRoutine) {
    stoped = false;
    if (pressVal <= kLeftInAbove) {
        startRoutine(springBackRoutine);
    } else {
        // The press sound is cut off here, and the pop plays on the second source.
        audio->stop();
        audio2->clip = clipsSource[kPopClip];
        audio2->play();
        leftIn = true;
    }
    // Tested after every release, but it holds only when both colours are marked. RotationCheck is
    // false at first, so the first turn is clockwise and later ones alternate.
    if (checkUnPressGreenBall1IsCalled && checkUnPressOrangeBall1IsCalled)
        startRoutine(RotationCheck ? "BoardRotateAntiClockWise" : "BoardRotateClockWise");
}

void PressBalls::play(int clip) {
    audio->clip = clipsSource[clip];
    audio->play();
}

void PressBalls::weigh(const Handle<SceneObject>& ball, int weight) const {
    ball->need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, static_cast<float>(weight));
}

// 5, 11, ..., 95, 101: a step every `wait` while the ball is held.
Routine PressBalls::press(Handle<SceneObject> PressBalls::*first, Handle<SceneObject> PressBalls::*second) {
    play(kPressClip);
    // The loop adds 5 and the body 1, which makes the step of 6. After 101 the body's 102 ends the
    // routine even if the ball is still held; pressVal stays at 101, so the later release counts
    // as left in.
    for (int w = kFirstWeight;; w += 5) {
        pressVal = w;
        weigh(this->*first, w);
        weigh(this->*second, w);
        co_await platform::seconds(wait);
        // Looked at only after the wait, so the weight written before a release stands and is the
        // one release judges.
        if (!stoped) co_return;
        w += 1;
        if (w > kFullWeight) co_return;
    }
}

// From the last pressed weight down by 5, then by 6, to 0.
Routine PressBalls::springBack(Handle<SceneObject> PressBalls::*first,
                               Handle<SceneObject> PressBalls::*second) {
    play(kSpringBackClip);
    // Press weights are 5 plus a multiple of 6, so this lands exactly on 0: 59 gives 54, 48, ...,
    // 6, 0. A change to either step has to keep the two loops matched, or the last weight falls
    // below 0.
    for (int w = pressVal; w > 0; w -= 1) {
        w -= 5;
        weigh(this->*first, w);
        weigh(this->*second, w);
        co_await platform::seconds(wait);
    }
}

// Both balls count as out from the frame the turn starts; the face coming up
// is reset, the one going down keeps its weights.
Routine PressBalls::turn(bool turnedOver, platform::Vec3 to, Handle<SceneObject> PressBalls::*green,
                         Handle<SceneObject> PressBalls::*orange) {
    play(kTurnClip);
    RotationCheck = turnedOver;
    // Cleared before the wait, so a release during the 1.5 s tween does not find both marks still
    // set from this pair.
    checkUnPressGreenBall1IsCalled = false;
    checkUnPressOrangeBall1IsCalled = false;
    // The tween runs on by itself; the routine waits only one short step and ends long before the
    // board is round.
    platform::rotateTo(*board, to, kTurnSeconds, platform::RotateMode::Fast);
    weigh(this->*green, 0);
    weigh(this->*orange, 0);
    co_await platform::seconds(wait);
}

Routine PressBalls::PressGreenBall1() {
    return press(&PressBalls::greenBall1, &PressBalls::greenBall2);
}
Routine PressBalls::UnPressGreenBall1() {
    return springBack(&PressBalls::greenBall1, &PressBalls::greenBall2);
}
Routine PressBalls::PressOrangeBall1() {
    return press(&PressBalls::orangeBall1, &PressBalls::orangeBall2);
}
Routine PressBalls::UnPressOrangeBall1() {
    return springBack(&PressBalls::orangeBall1, &PressBalls::orangeBall2);
}
// The clockwise turn brings up the second pair, so that pair is reset; the other direction resets
// the first.
Routine PressBalls::BoardRotateClockWise() {
    return turn(true, rotateClockWise, &PressBalls::greenBall2, &PressBalls::orangeBall2);
}
Routine PressBalls::BoardRotateAntiClockWise() {
    return turn(false, rotateAntiClockWise, &PressBalls::greenBall1, &PressBalls::orangeBall1);
}

} // namespace games
