/*
 * Builds the stack, then drives the saw through a few shared fields. The start picks a kind, finds
 * its row in a table by name and hangs the slices under the active object. Each frame repositions
 * `Target` and has the camera rig copy its height, while the button handlers set the pressed flag
 * that lets it descend. isGameOver freezes the frame work and the buttons, but the blink routine
 * does not look at it. Both endings load the same scene again, so the start runs anew and reads
 * the "Slice" key.
 */
#include "games/breaking/chainsaw/slicing_scene_handler.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/fades.h"
#include "platform/tween/tween.h"
#include "shell/level_keys.h"

namespace games {

using platform::Store;
using platform::Vec3;

namespace {

constexpr int kSlices = 40;
// The kinds "Slice" cycles through on a win.
constexpr int kKinds = 3;
constexpr float kMinTargetX = 0.57f, kMaxTargetX = 57;
constexpr float kTargetZ = 3.15f;
constexpr Vec3 kPressedTilt{20, -20, 0};
constexpr Vec3 kReleasedTilt{0, -20, 0};
constexpr float kTiltTime = 0.25f;

// One row of the stack table: the kind's name, its two slice templates, the
// height above its first slice and the spacing of its slices.
struct StackKind {
    std::string_view name;
    // Pointers to members keep the table constant; the real handles are looked up on the
    // controller when the start applies them.
    Handle<SceneObject> SlicingSceneHandler::*first;
    Handle<SceneObject> SlicingSceneHandler::*second;
    // The first slice lies one spacing below this height: for "Kiwi", 1.65 - 0.31 = 1.34.
    float lastPos;
    float posFactor;
};

// clang-format off
const std::array<StackKind, 3> kStacks = {{
    {"Kiwi",    &SlicingSceneHandler::kiwi,    &SlicingSceneHandler::kiwi1,    1.65f, 0.31f},
    {"Coin",    &SlicingSceneHandler::coin,    &SlicingSceneHandler::coin1,    1.72f, 0.24f},
    {"Pancake", &SlicingSceneHandler::pancake, &SlicingSceneHandler::pancake1, 1.72f, 0.24f},
}};
// clang-format on

} // namespace

void SlicingSceneHandler::onStart() {
    isPressed = false;
    isGameOver = false;
    mainCounter = shell::pickFromKey("Slice", mainObjects.count(), "mainObjects");
    temp = mainObjects[mainCounter];
    temp->setActive(true);
    // The match is on the active object's name, so renaming a stack object in the scene means
    // changing its row too. Without a match no slices are made.
    for (const StackKind& kind : kStacks) {
        if (temp->name != kind.name) continue;
        lastPos = kind.lastPos;
        posFactor = kind.posFactor;
        SpawnManager(*(this->*kind.first), *(this->*kind.second));
        break;
    }
    startRoutine("ChainOffsetAnim");
}

// Index 0 already takes the second template, so indices 0, 5, ..., 35 give 8 of the 40 slices.
// `lastPos` ends at the lowest slice: 1.65 - 40 * 0.31 = -10.75 for "Kiwi".
void SlicingSceneHandler::SpawnManager(SceneObject& first, SceneObject& second) {
    obj = first.handle();
    obj1 = second.handle();
    for (int i = 0; i < kSlices; ++i) {
        lastPos -= posFactor;
        addSlice(i % kSecondEvery == 0 ? second : first, first);
    }
}

// Reads `lastPos` but does not lower it; a caller must subtract `posFactor` first, or the new
// slice lands on the previous one.
SceneObject& SlicingSceneHandler::addSlice(const SceneObject& original, const SceneObject& placedLike) {
    SceneObject& slice = platform::copy(original, &*temp);
    Vec3 at = placedLike.transform().localPosition();
    slice.transform().setLocalPosition({at.x, lastPos, at.z});
    Vec3 own = slice.transform().localEulerAngles();
    auto yaw = static_cast<float>(platform::Random::range(0, 360));
    slice.transform().setLocalEulerAngles({own.x, yaw, own.z});
    return slice;
}

void SlicingSceneHandler::onFrame() {
    if (isGameOver) return;
    chainOffset += 1;
    chain->need<platform::Renderer>().material()->mainTextureOffset = {chainOffset, 0};
    platform::Transform& target = Target->transform();
    Vec3 at = target.position();
    // The descent below runs along the target's own axis, which may carry a tilted target
    // sideways; x and z are therefore put back every frame.
    target.setPosition({std::clamp(at.x, kMinTargetX, kMaxTargetX), at.y, kTargetZ});
    platform::Transform& rig = CameraHolder->transform();
    Vec3 rigAt = rig.position();
    // Comes before the descent, so the rig takes the height the target had before this frame's
    // move.
    rig.setPosition({rigAt.x, target.position().y, rigAt.z});
    if (isPressed) target.translate(-Vec3::up() * (speed * platform::Time::smoothDelta()));
}

// Goes transparent on one frame and opaque on the next, then starts a fresh run of itself by name
// instead of looping.
Routine SlicingSceneHandler::ChainOffsetAnim() {
    co_await platform::nextFrame();
    platform::fade(*chain->need<platform::Renderer>().material(), 0, 0);
    co_await platform::nextFrame();
    platform::fade(*chain->need<platform::Renderer>().material(), 1, 0);
    startRoutine("ChainOffsetAnim");
}

void SlicingSceneHandler::OnButtonPress() {
    if (isGameOver) return;
    platform::localRotateTo(*ChainSaw, kPressedTilt, kTiltTime);
    isPressed = true;
    // The collider is on only between press and release, so the saw's box meets nothing while the
    // button is up.
    ChainSaw->need<platform::BoxCollider>().setEnabled(true);
}

void SlicingSceneHandler::OnButtonRelease() {
    if (isGameOver) return;
    platform::localRotateTo(*ChainSaw, kReleasedTilt, kTiltTime);
    isPressed = false;
    ChainSaw->need<platform::BoxCollider>().setEnabled(false);
}

void SlicingSceneHandler::Win() {
    // Written before the load so that the next start picks the new kind. `kKinds` must agree with
    // the length of `mainObjects`, which the start uses as its range.
    Store::setInt("Slice", shell::nextInCycle(mainCounter, kKinds, "stack kinds"));
    platform::loadScene(platform::activeScene().buildIndex());
}

// Leaves "Slice" alone, so a lost play repeats the same kind.
void SlicingSceneHandler::SceneReload() {
    platform::loadScene(platform::activeScene().buildIndex());
}

void SlicingSceneHandler::describe(platform::Describe<SlicingSceneHandler>& d) {
    d.field("mainObjects", &SlicingSceneHandler::mainObjects)
        .field("kiwi", &SlicingSceneHandler::kiwi)
        .field("kiwi1", &SlicingSceneHandler::kiwi1)
        .field("coin", &SlicingSceneHandler::coin)
        .field("coin1", &SlicingSceneHandler::coin1)
        .field("pancake", &SlicingSceneHandler::pancake)
        .field("pancake1", &SlicingSceneHandler::pancake1)
        .field("ChainSaw", &SlicingSceneHandler::ChainSaw)
        .field("Target", &SlicingSceneHandler::Target)
        .field("CameraHolder", &SlicingSceneHandler::CameraHolder)
        .field("chain", &SlicingSceneHandler::chain)
        .field("wrongsFx", &SlicingSceneHandler::wrongsFx)
        .field("speed", &SlicingSceneHandler::speed)
        .field("chainOffset", &SlicingSceneHandler::chainOffset);
    d.op("OnButtonPress", &SlicingSceneHandler::OnButtonPress)
        .op("OnButtonRelease", &SlicingSceneHandler::OnButtonRelease)
        .op("Win", &SlicingSceneHandler::Win)
        .op("SceneReload", &SlicingSceneHandler::SceneReload);
    d.routine("ChainOffsetAnim", &SlicingSceneHandler::ChainOffsetAnim);
}

} // namespace games
