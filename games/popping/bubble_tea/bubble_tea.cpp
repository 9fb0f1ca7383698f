/*
 * Drives the tea and cream phases and opens the boba phase that WaterCreate runs. Input and
 * progress are split for the tea: teaStep only switches the stream, while GrowTea raises the layer
 * when it is called. The cream advances inside onFrame for as long as the press lasts. Control
 * passes on through the static flags: ChangeAnime clears isDropBoba, WaterCreate later sets
 * isJuiceFillup, GrowTea swaps that for isCreamUp, and endCream clears the last one and starts the
 * win routine.
 */
#include "games/popping/bubble_tea/bubble_tea.h"

#include "games/popping/bubble_tea/pouring_sound.h"
#include "platform/fields.h"
#include "platform/render/animator.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_path.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/vibration_manager.h"

namespace games {

using bubble_tea::kWater;
using bubble_tea::soundNamed;
using platform::Input;
using platform::Time;

// This flag works in reverse: WaterCreate drops balls while it is false, so true keeps that phase
// shut until ChangeAnime.
bool BubbleTea::isDropBoba = true;
bool BubbleTea::isBubbleScale = false;
bool BubbleTea::isJuiceFillup = false;
bool BubbleTea::isCreamUp = false;

namespace {

constexpr float kTeaFull = 3.6f;      // the tea layer's world y at which the tea is done
constexpr float kTeaStep = 0.01f;     // rise of the target height per hit
constexpr float kWidenAbove = 2.7f;   // above this height the layer also grows in z
constexpr float kWidest = 2.35f;      // ... up to this z scale
constexpr float kTeaSeconds = 0.1f;   // each rise's tween
constexpr float kCreamFull = 100;     // blend-shape weight of the full cream
constexpr float kCreamPerSecond = 17; // cream growth per second of frame time
constexpr float kBagOutY = 20;        // the bag's local y once the cream is full
constexpr float kBagOutSeconds = 1;

platform::TweenPath& bagPath(const platform::Handle<platform::SceneObject>& bag) {
    return bag->need<platform::TweenPath>();
}

} // namespace

void BubbleTea::onStart() {
    // The targets start from the layer's place and depth in the scene, so the first tween goes on
    // from there without a jump.
    valueY = TeaLayer->transform().position().y;
    scale = TeaLayer->transform().localScale().z;
    isDropBoba = true;
    isBubbleScale = false;
    isJuiceFillup = false;
    isCreamUp = false;
    Hint->setActive(false);
}

void BubbleTea::onFrame() {
    if (isJuiceFillup) teaStep();
    if (isCreamUp) creamStep();
}

void BubbleTea::ChangeAnime() {
    CharactorAnim->need<platform::Animator>().setBool("Move", false);
    isDropBoba = false;
    Hint->setActive(true);
}

// ---- the tea ------------------------------------------------------------------

void BubbleTea::teaStep() {
    // A press only starts the stream and its sound. Nothing here changes the tea's height.
    if (Input::mouseDown(0)) {
        WaterParticleSystem->play();
        Hint->setActive(false);
        bubble_tea::playUnlessPlaying(soundNamed(kWater));
    }
    if (Input::mouseUp(0)) {
        WaterParticleSystem->stop();
        Hint->setActive(true);
        bubble_tea::pauseIfPlaying(soundNamed(kWater));
    }
}

void BubbleTea::GrowTea() {
    platform::SceneObject& tea = *TeaLayer;
    // Tests the layer's real height, not the target valueY. The tween takes 0.1 s, so with quick
    // hits the target can run ahead of the layer and pass 3.6 before the phase ends.
    if (tea.transform().position().y < kTeaFull) {
        valueY += kTeaStep;
        platform::moveY(tea, valueY, kTeaSeconds);
        // The depth grows only in the upper part of the cup: at a height of 2.5 a hit just lifts
        // the layer, at 2.8 it also adds 0.01 to the z scale until that reaches 2.35.
        if (tea.transform().position().y > kWidenAbove && scale < kWidest) {
            scale += kTeaStep;
            platform::scaleZ(tea, scale, kTeaSeconds);
        }
        shell::VibrationManager::Instance().SoftVibration();
        return;
    }
    // Both flags change together, so onFrame goes from teaStep to creamStep. The stream, hint and
    // sound are ended here because teaStep will no longer see the finger lift.
    isJuiceFillup = false;
    isCreamUp = true;
    CreamLayer->setActive(true);
    creamBag->setActive(true);
    WaterParticleSystem->stop();
    Hint->setActive(false);
    bubble_tea::stopIfPlaying(soundNamed(kWater));
}

// ---- the cream ----------------------------------------------------------------

void BubbleTea::creamStep() {
    if (Input::mouseDown(0)) {
        // Set only by a new press, so a finger still down from the tea does not squeeze the bag
        // until it is lifted and pressed again.
        isCream = true;
        bubble_tea::playUnlessPlaying(soundNamed(kWater));
    }
    if (Input::mouseUp(0)) {
        isCream = false;
        bagPath(creamBag).Pause();
        bubble_tea::pauseIfPlaying(soundNamed(kWater));
        shell::VibrationManager::Instance().StopContinueVibration();
    }
    if (!isCream) return;
    // The full check comes before the growth. The frame that takes blendBar past 100 still fills,
    // and the next held frame ends the phase.
    if (blendBar < kCreamFull)
        fillCream();
    else
        endCream();
    bagPath(creamBag).Play();
}

void BubbleTea::fillCream() {
    // Scaled by frame time, so a full cream takes about 5.9 s of holding (100 / 17) at any frame
    // rate.
    blendBar += Time::delta() * kCreamPerSecond;
    platform::logLine(platform::shortDecimal(blendBar));
    CreamLayer->need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, blendBar);
    shell::VibrationManager::Instance().ContinueVibaration(0.43f, 0.18f, 0.5f);
}

void BubbleTea::endCream() {
    // Clearing the flag stops onFrame from calling creamStep again, so the clap and the win
    // routine start once.
    isCreamUp = false;
    CharactorAnim->need<platform::Animator>().setBool("Clap", true);
    platform::localMoveY(*creamBag, kBagOutY, kBagOutSeconds);
    bubble_tea::stopIfPlaying(soundNamed(kWater));
    startRoutine("DelayinScreen");
}

platform::Routine BubbleTea::DelayinScreen() {
    co_await platform::seconds(2);
    // The level key is raised before the event, so listeners to "ShowMyScreen" already find the
    // new value.
    shell::raiseKey("BubbleTeaLevel");
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

// GrowTea and ChangeAnime are reached from outside by these names, and endCream starts
// DelayinScreen by its string, so the spellings must stay in step.
void BubbleTea::describe(platform::Describe<BubbleTea>& d) {
    d.field("Hint", &BubbleTea::Hint)
        .field("WaterParticleSystem", &BubbleTea::WaterParticleSystem)
        .field("TeaLayer", &BubbleTea::TeaLayer)
        .field("CreamLayer", &BubbleTea::CreamLayer)
        .field("creamBag", &BubbleTea::creamBag)
        .field("CharactorAnim", &BubbleTea::CharactorAnim)
        .op("ChangeAnime", &BubbleTea::ChangeAnime)
        .op("GrowTea", &BubbleTea::GrowTea)
        .routine("DelayinScreen", &BubbleTea::DelayinScreen);
}

} // namespace games
