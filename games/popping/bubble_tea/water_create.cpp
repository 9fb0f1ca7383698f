/*
 * Drops the boba balls, pours the water and then swells the balls, each step gated by BubbleTea's
 * static flags. Holding the button feeds a timer in bobaStep that calls CreateInstance, and the
 * first tick at the limit starts DealyForNextAction. That routine closes the boba phase and opens
 * the swell. swellStep then scales the balls kept in bobaBalls and hands over to the tea by
 * setting isJuiceFillup. The press flag is shared by both input steps.
 */
#include "games/popping/bubble_tea/water_create.h"

#include "games/popping/bubble_tea/bubble_tea.h"
#include "games/popping/bubble_tea/pouring_sound.h"
#include "platform/fields.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/renderer.h"
#include "platform/transform.h"
#include "platform/ui/text_label.h"
#include "shell/add_vibrations.h"
#include "shell/vibration_manager.h"

namespace games {

using bubble_tea::kWater;
using bubble_tea::soundNamed;
using platform::Input;
using platform::SceneObject;

namespace {

constexpr float kDropEvery = 0.2f;  // seconds of holding per ball
constexpr float kDropHeight = 15;   // world y where a ball appears
constexpr float kDropSpread = 0.5f; // its world x lies within this of 0
constexpr platform::Vec3 kDropPush{0, -2, 0};
constexpr float kBallRadius = 0.5f;      // the collider of a new ball
constexpr float kSwellStep = 0.004f;     // growth per held frame
constexpr float kRadiusOverScale = 0.2f; // a swollen ball's radius is its scale plus this
constexpr long kSwellBuzz = 30;          // milliseconds
constexpr const char* kTeaHintText = "<<Tap to Add Iced Tea>>";

SceneObject& objectNamed(std::string_view name) {
    if (SceneObject* o = platform::find(name)) return *o;
    throw platform::MissingObject("no object named \"" + std::string(name) + "\"");
}

} // namespace

void WaterCreate::onStart() {
    bobaBalls.clear();
    // The swell grows from the size at which balls are dropped, so its first step does not make
    // them jump.
    scaleUpValue = scaleSize;
    Hint->setActive(false);
}

void WaterCreate::onFrame() {
    if (!BubbleTea::isDropBoba) bobaStep();
    if (BubbleTea::isBubbleScale) swellStep();
}

// ---- the boba -----------------------------------------------------------------

void WaterCreate::bobaStep() {
    if (Input::mouseDown(0)) isPressBubbleScale = true;
    if (Input::mouseUp(0)) {
        isPressBubbleScale = false;
        // The hint comes back only while balls are still missing; at the limit the next step needs
        // no further tap.
        if (numbercount < maxNumbers) Hint->setActive(true);
    }
    if (!isPressBubbleScale) return;
    // Time adds up only while pressed and is kept over a release. With frames of 0.03 s the
    // seventh brings it to 0.21 and drops a ball, and the reset discards the extra 0.01.
    instime += platform::Time::delta();
    if (instime <= kDropEvery) return;
    instime = 0;
    // Without a limit, balls keep coming and atLimit is not reached, so the water and the swell do
    // not follow. With maxNumbers at 3, three ticks drop balls and the fourth reaches atLimit.
    if (!isNumberLimits) {
        CreateInstance();
    } else if (numbercount < maxNumbers) {
        CreateInstance();
        Hint->setActive(false);
    } else {
        atLimit();
    }
}

// A tick at the limit starts the pour once a play: a finger held on would
// otherwise start a copy every tick, and each later copy would reopen the
// swell in the middle of the tea or the cream.
void WaterCreate::atLimit() {
    if (nextActionStarted_) return;
    nextActionStarted_ = true;
    startRoutine("DealyForNextAction");
}

void WaterCreate::CreateInstance() {
    // Counts only under a limit, so numbercount stays unchanged in unlimited play.
    if (isNumberLimits && numbercount < maxNumbers) numbercount += 1;
    SceneObject& ball = platform::copy(*instanceModle);
    if (isMaterialChange) ball.need<platform::Renderer>().setMaterial(waterMaterial);
    ball.transform().setPosition({platform::Random::range(-kDropSpread, kDropSpread), kDropHeight, 0});
    shell::VibrationManager::Instance().SoftVibration();
    ball.transform().setLocalScale({scaleSize, scaleSize, scaleSize});
    // The body and collider are added to each copy here; swellStep later needs that collider on
    // every ball in bobaBalls.
    ball.add<platform::RigidBody>().addForce(kDropPush);
    ball.add<platform::SphereCollider>().radius = kBallRadius;
    ball.layer = platform::layerNamed("Balls");
    bobaBalls.push_back(ball.handle());
    ball.setParent(&objectNamed("glass"), true);
    soundNamed("ball").play();
}

platform::Routine WaterCreate::DealyForNextAction() {
    // bobaStep goes on running through these five seconds, since isDropBoba is still false.
    // Holding the button then drops nothing, because the count is full and atLimit returns early.
    co_await platform::seconds(2);
    waterParticle->play();
    bubble_tea::playUnlessPlaying(soundNamed(kWater));
    co_await platform::seconds(3);
    soundNamed(kWater).stop();
    waterParticle->stop();
    // Both flags change with no wait between them, so no frame runs the boba and swell steps
    // together.
    BubbleTea::isDropBoba = true;
    BubbleTea::isBubbleScale = true;
    Hint->setActive(true);
    platform::logLine("Activate");
}

// ---- the swell ----------------------------------------------------------------

void WaterCreate::swellStep() {
    // Tests for held rather than newly pressed, so a finger kept down since the boba phase swells
    // the balls at once.
    if (Input::mouseHeld(0)) {
        isPressBubbleScale = true;
        Hint->setActive(false);
    }
    if (Input::mouseUp(0)) {
        isPressBubbleScale = false;
        Hint->setActive(true);
    }
    if (!isPressBubbleScale) return;
    platform::logLine("Scale up " + platform::shortDecimal(scaleUpValue));
    scaleUpValue += kSwellStep;
    // The step that reaches the maximum is not applied. From 0.5 with a maximum of 0.51, the balls
    // get 0.504 and 0.508, and 0.512 ends the phase.
    if (scaleUpValue >= maxBubbleSize) {
        BubbleTea::isBubbleScale = false;
        BubbleTea::isJuiceFillup = true;
        Hint->setActive(false);
        // The label is the hint's first child, so the order of children in the scene matters. It
        // is changed while the hint is hidden.
        Hint->child(0).need<platform::TextLabel>().text = kTeaHintText;
        return;
    }
    for (auto& ball : bobaBalls) {
        ball->transform().setLocalScale({scaleUpValue, scaleUpValue, scaleUpValue});
        // The radius grows along with the scale: a ball at scale 0.5 gets a radius of 0.7.
        ball->need<platform::SphereCollider>().radius = scaleUpValue + kRadiusOverScale;
    }
    shell::AddVibrations::VibrateTime(kSwellBuzz);
}

// atLimit starts the routine by the string given here, so both spellings must match.
void WaterCreate::describe(platform::Describe<WaterCreate>& d) {
    d.field("instanceModle", &WaterCreate::instanceModle)
        .field("isNumberLimits", &WaterCreate::isNumberLimits)
        .field("maxNumbers", &WaterCreate::maxNumbers)
        .field("isMaterialChange", &WaterCreate::isMaterialChange)
        .field("waterMaterial", &WaterCreate::waterMaterial)
        .field("scaleSize", &WaterCreate::scaleSize)
        .field("maxBubbleSize", &WaterCreate::maxBubbleSize)
        .field("Hint", &WaterCreate::Hint)
        .field("waterParticle", &WaterCreate::waterParticle)
        .routine("DealyForNextAction", &WaterCreate::DealyForNextAction);
}

} // namespace games
