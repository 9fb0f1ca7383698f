/*
 * Turns a held press into a timed stream of candies and then hands the game over to the sorting
 * phase. The frame step handles press and release first, then adds up held time and either drops a
 * candy or ends the phase. The candy kind is chosen at the start and shared through
 * StackHipMain::shapeValue, which also decides how candies are turned in their slots. The names
 * given here are what the sorting components later test.
 */
#include "games/popping/candy_sorting/nozel_dropper.h"

#include <string>

#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/rigid_body.h"
#include "platform/record_fields.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/standins/haptics_library.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"
#include "shell/level_keys.h"

namespace games {

using platform::Input;
using platform::Vec3;

void ModelTexture::describe(platform::RecordFields<ModelTexture>& r) {
    r.field("mainMaterial", &ModelTexture::mainMaterial).field("otherMaterial", &ModelTexture::otherMaterial);
}

namespace {

constexpr float kDropEvery = 0.1f;
constexpr int kCandies = 80;
// Within 80 candies the multiples of twelve are 12, 24, 36, 48, 60 and 72, which makes exactly the
// six marked ones.
constexpr int kMarkEvery = 12;
constexpr int kMarked = 6;
constexpr float kCandyScale = 1.3f;
constexpr Vec3 kDropPush{0, -1, 0};
constexpr float kHapticEvery = 0.1f;
constexpr Vec3 kNozzleAway{0, 40, 0};
constexpr Vec3 kTopView{75, 0, 0};
constexpr Vec3 kTopViewAt{0, 19, -7.1f};
constexpr float kCameraTurn = 1;

void setCreate(bool on) {
    platform::findNeeded("pCylinder4").need<platform::Animator>().setBool("Create", on);
}

} // namespace

void NozelDropper::onStart() {
    // The pick is bounded by the number of candies, yet dropCandy also indexes modelTexture with
    // it, so that list needs an entry for each candy kind.
    StackHipMain::shapeValue = shell::pickFromKey("stackhipLevel", Candies.count(), "Candies");
}

void NozelDropper::onFrame() {
    // A selected UI element blocks the press alone; the release below is handled regardless.
    if (Input::mouseDown(0) && !platform::Ui::selectedObject()) press();
    if (Input::mouseUp(0)) release();
    if (!ispress) return;
    // Held time carries over a release, so a press after 0.06 s of holding needs only a little
    // more than 0.04 s for its next candy.
    instime += platform::Time::delta();
    if (instime <= kDropEvery) return;
    // The 80th candy does not end the phase itself; the next interval of holding does.
    if (countItems >= kCandies)
        endDropping();
    else
        dropCandy();
}

void NozelDropper::press() {
    ispress = true;
    setCreate(true);
    // Cancelled before it is started, so that one repeating call runs at a time.
    cancelCall("VibrationEffect");
    callRepeating("VibrationEffect", kHapticEvery, kHapticEvery);
}

void NozelDropper::release() {
    ispress = false;
    setCreate(false);
    cancelCall("VibrationEffect");
}

void NozelDropper::dropCandy() {
    // Restarts from zero and does not keep the excess, so a long frame still yields a single
    // candy.
    instime = 0;
    int kind = StackHipMain::shapeValue;
    SceneObject& holder = *insPos;
    SceneObject& candy =
        platform::copy(*Candies[kind], holder.transform().position(), platform::Quat::identity(), &holder);
    candy.transform().setLocalScale({kCandyScale, kCandyScale, kCandyScale});
    // Counted before the naming and the test for twelfths, so the first candy is Item1 and the
    // twelfth is the first marked one.
    countItems += 1;
    candy.name = "Item" + std::to_string(countItems);
    platform::findNeeded("ball").need<platform::AudioSource>().play();
    const ModelTexture& materials = modelTexture[kind];
    auto& renderer = candy.need<platform::Renderer>();
    if (countItems % kMarkEvery != 0) {
        renderer.setMaterial(materials.otherMaterial);
    } else if (winplace < kMarked) {
        renderer.setMaterial(materials.mainMaterial);
        // Replaces the Item name; CheckHipStack and drag_3D_Stack recognise a marked candy by this
        // text alone.
        candy.name = "Right";
        winplace += 1;
    }
    // A body already on the copy is reused, and one is added only where there is none, so the push
    // has something to act on.
    auto* body = candy.get<platform::RigidBody>();
    if (!body) body = &candy.add<platform::RigidBody>();
    body->addForce(kDropPush, platform::ForceMode::Impulse);
}

void NozelDropper::endDropping() {
    platform::pauseTweens(object());
    object().transform().setPosition(kNozzleAway);
    object().setActive(false);
    platform::findNeeded("Base").setActive(false);
    SceneObject& view = platform::MainCameraRef().get().object();
    view.transform().setEulerAngles(kTopView);
    platform::rotateTo(view, kTopView, kCameraTurn);
    platform::localMoveTo(view, kTopViewAt, kCameraTurn);
    // The finger is still down here, so the haptics started by the press are stopped without
    // waiting for a release.
    cancelCall("VibrationEffect");
    hintText->setActive(true);
    StackHipMain::isTimerStart = true;
}

void NozelDropper::VibrationEffect() {
    platform::HapticsLibrary::get().playPreset(platform::HapticType::LightImpact);
}

void NozelDropper::describe(platform::Describe<NozelDropper>& d) {
    d.field("Candies", &NozelDropper::Candies)
        .field("modelTexture", &NozelDropper::modelTexture)
        .field("insPos", &NozelDropper::insPos)
        .field("hintText", &NozelDropper::hintText)
        .op("VibrationEffect", &NozelDropper::VibrationEffect);
}

} // namespace games
