/*
 * Runs a round from the pour, through timed dragging, to the end event. PointerDown starts drop,
 * which restarts itself until c reaches 50 and then sets tap, the flag that lets onFrame go beyond
 * its labels. From then on a frame first tests for the end, then runs the clock and turns pointer
 * input into target and dragging. A release starts chkfun, which reads target and, through its
 * steps, raises CompleteCount; that count decides between win and loss.
 */
#include "games/popping/pair_matching/collect_objects.h"

#include <algorithm>
#include <string>

#include "games/popping/pair_matching/table_places.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/pointer_drag.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Input;
using platform::Store;
using namespace pair_matching;

namespace {

constexpr int kObjects = 50;
constexpr int kPairs = 25;
constexpr float kPourSeconds = 0.1f;
constexpr float kPourWait = 0.01f;
constexpr float kDragSeconds = 0.5f;
constexpr float kSecondsAMinute = 60;

} // namespace

void CollectObjects::onStart() {
    // A stored zero or negative level is replaced before onFrame prints it.
    if (Store::getInt("level") <= 0) Store::setInt("level", 1);
}

// ---- the pour ----------------------------------------------------------------

void CollectObjects::PointerDown() {
    startRoutine("drop");
    textindi->setActive(false);
}

void CollectObjects::PointerUp() {
    stopRoutine("drop");
}

Routine CollectObjects::drop() {
    // c indexes objs from 0 to 49, so the list must hold at least 50 entries.
    if (c < kObjects) {
        SceneObject& poured = *objs[c];
        poured.setActive(true);
        platform::localMoveTo(poured, kPourPoint, kPourSeconds);
        co_await platform::seconds(kPourWait);
        tp->need<platform::AudioSource>().play();
        // Counted only after the wait: a release during the wait stops the routine before this
        // line, and the next press starts with the same object again.
        c += 1;
        startRoutine("drop");
        co_return;
    }
    // Reached by the run after the fiftieth object. If the button is let go just before that run,
    // the next press comes straight here.
    tp->setActive(false);
    tap = true;
    textindi->setActive(false);
    matchindi->setActive(true);
    placeindi->setActive(true);
    arrow->setActive(true);
}

// ---- every frame -------------------------------------------------------------

void CollectObjects::onFrame() {
    TotalStar->text = std::to_string(StarCount);
    level->text = "Level:" + std::to_string(Store::getInt("level"));
    if (!tap) return;
    // Time is up when minutes reaches -1, because runClock puts lefttimer back to 60 each time it
    // runs out. This branch is taken on every frame after the end, so endchk keeps Complete to a
    // single start.
    if (minutes < 0 || lefttimer <= 0 || CompleteCount >= kPairs) {
        if (!endchk) {
            endchk = true;
            startRoutine("Complete");
        }
        return;
    }
    runClock();
    if (Input::mouseDown(0)) {
        press();
    } else if (Input::mouseUp(0)) {
        // Only the dragging ends here; target stays set, because chkfun needs it to know which
        // piece was dropped.
        startRoutine("chkfun");
        dragging = false;
    } else if (dragging && target) {
        dragTarget();
    }
}

// With 5 and 60 to start, six full minutes; the labels start at "5:" and "59".
void CollectObjects::runClock() {
    lefttimer -= platform::Time::delta();
    // The cast drops the fraction, so 9.7 s left reads "9", with no leading zero.
    time = static_cast<int>(lefttimer);
    SecondTime->text = std::to_string(time);
    MinuteTime->text = std::to_string(minutes) + ":";
    if (minutes >= 0 && lefttimer <= 0) {
        minutes -= 1;
        // The overshoot is dropped: -0.01 becomes 60, not 59.99. The labels are already written,
        // so the new minute shows on the next frame.
        lefttimer = kSecondsAMinute;
    }
}

// A press on a free or seated object picks it; a press on anything else
// keeps the last target.
void CollectObjects::press() {
    platform::Camera& camera = camera_.get();
    // The depth at which dragTarget follows the pointer. It is measured to this controller's own
    // object and not to the piece hit, so it does not depend on which piece is picked.
    distance = (transform().position() - camera.transform().position()).length();
    platform::RaycastHit hit;
    SceneObject* hitObject = platform::objectUnderPointer(camera, hit);
    if (!hitObject || (!hitObject->compareTag("obj") && !hitObject->compareTag("obj1"))) return;
    if (isTaken(*hitObject)) return;
    target = hitObject->handle();
    dragging = true;
    matchindi->setActive(false);
}

// A new tween every frame towards the pointer at the press's depth, held at
// the drag height and inside the table's clamps.
void CollectObjects::dragTarget() {
    platform::Vec3 p = camera_.get().screenPointToRay(Input::mousePosition()).at(distance);
    platform::Vec3 to{std::clamp(p.x, kDragMinX, kDragMaxX), kDragHeight,
                      std::clamp(p.z, kDragMinZ, kDragMaxZ)};
    platform::localMoveTo(*target, to, kDragSeconds);
}

// Emptying target as well as dragging matters: chkfun returns at once on an empty target, so the
// release that follows leaves the piece where it was put.
void CollectObjects::clearDrag() {
    dragging = false;
    target = {};
}

// ---- the end -----------------------------------------------------------------

Routine CollectObjects::Complete() {
    // The pairs are tested and not the clock, so a twenty-fifth pair completed as time runs out
    // still counts as a win.
    shell::EventManager::TriggerEvent(CompleteCount >= kPairs ? "ShowMyScreen" : "ShowLostScreen");
    Ui->setActive(false);
    co_await platform::seconds(1);
}

void CollectObjects::NextButton() {
    shell::raiseKey("level");
    platform::loadScene("Match3D");
}

void CollectObjects::ReplayButton() {
    // The level key is left as it is, so the reloaded scene shows the same level number.
    platform::loadScene("Match3D");
}

// The routine names are the ones passed to startRoutine and stopRoutine above, so a string changed
// here has to change there too.
void CollectObjects::describe(platform::Describe<CollectObjects>& d) {
    d.field("objs", &CollectObjects::objs)
        .field("tp", &CollectObjects::tp)
        .field("gate1", &CollectObjects::gate1)
        .field("gate2", &CollectObjects::gate2)
        .field("star", &CollectObjects::star)
        .field("TotalStar", &CollectObjects::TotalStar)
        .field("MinuteTime", &CollectObjects::MinuteTime)
        .field("SecondTime", &CollectObjects::SecondTime)
        .field("level", &CollectObjects::level)
        .field("textindi", &CollectObjects::textindi)
        .field("matchindi", &CollectObjects::matchindi)
        .field("placeindi", &CollectObjects::placeindi)
        .field("arrow", &CollectObjects::arrow)
        .field("Ui", &CollectObjects::Ui)
        .op("PointerDown", &CollectObjects::PointerDown)
        .op("PointerUp", &CollectObjects::PointerUp)
        .op("NextButton", &CollectObjects::NextButton)
        .op("ReplayButton", &CollectObjects::ReplayButton)
        .routine("drop", &CollectObjects::drop)
        .routine("chkfun", &CollectObjects::chkfun)
        .routine("Complete", &CollectObjects::Complete);
}

} // namespace games
