/*
 * Runs the countdown and turns each sorted candy into either a filled slot or a lost heart. The
 * public calls pass through takeOnce and then start a routine, which parks the candy in the
 * funnel, waits and acts on the slot at `count`. Several routines can be waiting at once, so they
 * test the candy and the slots again after the wait. Winning and losing both stop the countdown
 * and raise an event for the matching screen.
 */
#include "games/popping/candy_sorting/stack_hip_main.h"

#include <string>

#include "platform/fields.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Vec3;

// Statics outlive a scene reload, so onStart clears the flag again, while the nozzle rewrites the
// kind.
bool StackHipMain::isTimerStart = false;
int StackHipMain::shapeValue = 0;

namespace {

constexpr float kTotalTime = 100;
constexpr int kHearts = 4;
constexpr float kFunnelWait = 1;
constexpr float kSlide = 1;
constexpr float kAfterSeat = 2;
constexpr float kShrink = 1;
constexpr float kAfterShrink = 1;
constexpr int kBarShape = 3;  // seated turned (90, 180, 90)
constexpr int kFlatShape = 8; // seated unturned

// The seated candy's turn inside its slot, by the level's candy kind.
Vec3 seatTurn(int shape) {
    if (shape == kFlatShape) return {0, 0, 0};
    if (shape == kBarShape) return {90, 180, 90};
    return {0, 0, 90};
}

// A candy leaving play: no body and no collider any more.
void strip(SceneObject& candy) {
    if (auto* body = candy.get<platform::RigidBody>()) platform::destroy(*body);
    if (auto* collider = candy.get<platform::MeshCollider>()) platform::destroy(*collider);
}

// Cuts the fraction off: 99.98 shows as 99.
std::string wholeSeconds(float seconds) {
    return std::to_string(static_cast<int>(seconds));
}

} // namespace

StackHipMain& StackHipMain::find() {
    return platform::findNeeded("StackHipMain").need<StackHipMain>();
}

void StackHipMain::onStart() {
    totalTime = kTotalTime;
    timer->text = wholeSeconds(totalTime);
    isTimerStart = false;
    heartCount = kHearts;
    if (BarBaseObject) {
        // Uses the same key as the nozzle's candy pick, but bounded by this list's own length.
        int v = shell::pickFromKey("stackhipLevel", baseMaterial.count(), "baseMaterial");
        BarBaseObject->need<platform::Renderer>().setMaterial(baseMaterial[v]);
    }
}

void StackHipMain::onFrame() {
    if (!isTimerStart) return;
    // The frame that crosses zero still counts down: 0.01 less a 0.016 s frame gives -0.006, shown
    // as 0. The loss follows on the next frame, and clearing the flag keeps it from repeating.
    if (totalTime > 0) {
        totalTime -= platform::Time::delta();
        timer->text = wholeSeconds(totalTime);
    } else {
        isTimerStart = false;
        shell::EventManager::TriggerEvent("ShowLostScreen");
    }
}

// ---- sorting ------------------------------------------------------------------

bool StackHipMain::takeOnce(SceneObject* candy) {
    if (!candy) return false;
    for (auto& done : sorted_)
        if (done.get() == candy) return false;
    // Recorded at hand-over, before the funnel wait, so a second hand-over during that second is
    // refused as well.
    sorted_.push_back(candy->handle());
    return true;
}

void StackHipMain::toFunnel(SceneObject& candy) const {
    candy.setParent(&*funelChildPos);
    candy.transform().setLocalPosition({0, 0, 0});
}

void StackHipMain::MoveObjectAndFit(SceneObject* candy) {
    if (takeOnce(candy)) startRoutine(fit(candy->handle()));
}

void StackHipMain::MoveObjectWrong(SceneObject* candy) {
    if (takeOnce(candy)) startRoutine(discard(candy->handle()));
}

// Once every slot is filled a candy still waiting in the funnel stays there:
// there is no slot left for it, and the level is already won.
Routine StackHipMain::fit(Handle<SceneObject> candy) {
    toFunnel(*candy);
    if (hintText) hintText->setActive(false);
    co_await platform::seconds(kFunnelWait);
    // During the wait the candy may have been destroyed or another routine may have filled the
    // last slot; indexing ModelPosition with a full count would run past its end.
    if (!candy || slotsFull()) co_return;
    // Without its body and collider the candy is no longer moved by physics, which would compete
    // with the slide.
    strip(*candy);
    // The slot is read after the wait and `count` is raised before the next one, so two candies
    // waiting together get different slots. The tween targets below are local, hence the new
    // parent comes first.
    candy->setParent(&*ModelPosition[count]);
    platform::localMoveTo(*candy, {0, 0, 0}, kSlide);
    platform::localRotateTo(*candy, seatTurn(shapeValue), kSlide);
    count += 1;
    // Reached once: later routines stop at slotsFull.
    if (count == ModelPosition.count()) {
        platform::logLine("Level Done");
        isTimerStart = false;
        shell::EventManager::TriggerEvent("ShowMyScreen");
    }
    co_await platform::seconds(kAfterSeat);
}

Routine StackHipMain::discard(Handle<SceneObject> candy) {
    toFunnel(*candy);
    co_await platform::seconds(kFunnelWait);
    if (!candy || slotsFull()) co_return;
    strip(*candy);
    // `count` is not raised here, so the slot stays free for the next marked candy.
    candy->setParent(&*ModelPosition[count]);
    platform::scaleTo(*candy, 0, kShrink);
    // Hearts darken from the end of the list: the first loss takes 4 to 3 and changes Hearts[3],
    // the fourth changes Hearts[0]. The guard keeps the index from going below zero when more
    // wrong candies follow.
    if (heartCount > 0) {
        heartCount -= 1;
        Hearts[heartCount]->need<platform::Image>().sprite = blackHeart;
    }
    // Lets the shrink finish before the loss is announced.
    co_await platform::seconds(kAfterShrink);
    if (heartCount == 0) {
        platform::logLine("Game Over");
        isTimerStart = false;
        shell::EventManager::TriggerEvent("ShowLostScreen");
    }
}

void StackHipMain::NextLevel() {
    // The key is raised before the reload so that the onStart picks of the reloaded scene read the
    // new level.
    shell::raiseKey("stackhipLevel");
    platform::loadScene(platform::activeScene().buildIndex());
}

void StackHipMain::describe(platform::Describe<StackHipMain>& d) {
    d.field("timer", &StackHipMain::timer)
        .field("hintText", &StackHipMain::hintText)
        .field("BarBaseObject", &StackHipMain::BarBaseObject)
        .field("baseMaterial", &StackHipMain::baseMaterial)
        .field("ModelPosition", &StackHipMain::ModelPosition)
        .field("funelChildPos", &StackHipMain::funelChildPos)
        .field("Hearts", &StackHipMain::Hearts)
        .field("blackHeart", &StackHipMain::blackHeart)
        .op("NextLevel", &StackHipMain::NextLevel);
}

} // namespace games
