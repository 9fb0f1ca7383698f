/*
 * Counts massage points as done and announces the win. Entering a point starts its marker
 * shrinking and makes it the watched one; from then on either watch, run each frame, or
 * onLeaveTrigger finds the marker small enough and raises countVal. Whichever does so also clears
 * scaleObj if it holds that point. win compares the count with the number massageScript chose at
 * its start.
 */
#include "games/crafts/massage/hit_body.h"

#include <charconv>

#include "games/crafts/massage/massage_indicator.h"
#include "games/crafts/massage/massage_script.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"
#include "platform/render/animator.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "shell/event_manager.h"
#include "shell/ui_final_screen.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::SceneObject;

namespace {

constexpr std::size_t kPrefix = 3;
constexpr float kDone = 0.1f;   // the marker's x scale below which a point is done
constexpr float kNearTop = 165; // the indicator's local y below which a leave stops it
constexpr float kShrinkSeconds = 2;
constexpr float kWinDelay = 2;
constexpr float kBulge = 100;

platform::AudioSource& sound(const char* name) {
    return platform::findNeeded(name).need<platform::AudioSource>();
}

// Child 0 of a point is its marker and child 1 its particles, so the order of the children
// matters.
float markerSize(const SceneObject& point) {
    return point.child(0).transform().localScale().x;
}

} // namespace

// "pnt12" gives 12, while "pnt", "pnt3a" and a number too large for an int give none. "pnt-1"
// gives -1, which setWeight then passes over.
std::optional<int> pointNumber(std::string_view name) {
    if (name.size() <= kPrefix) return std::nullopt;
    std::string_view digits = name.substr(kPrefix);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

void hitBody::setWeight(float weight) {
    auto& skin = body->need<platform::SkinnedMeshRenderer>();
    // A point's number comes from its name and may lie outside the mesh's blend shapes, hence the
    // range test.
    if (skinval >= 0 && skinval < skin.blendShapeCount()) skin.setBlendShapeWeight(skinval, weight);
}

void hitBody::onEnterTrigger(platform::Collider& other) {
    auto number = pointNumber(other.object().name);
    if (!number) return;
    SceneObject& point = other.object();
    scaleObj = point.handle();
    skinval = *number;
    setWeight(kBulge);
    hand->need<platform::Animator>().setEnabled(true);
    // A marker of size 1 falls below 0.1 after about 1.8 s. Coming back to a paused marker starts
    // from the size it has left and again takes 2 s.
    platform::scaleTo(point.child(0), platform::Vec3{}, kShrinkSeconds).ease(platform::Ease::Linear);
    indicatorUp(*ind);
    auto& massage = sound("massageS");
    // Left running if it already plays, so that moving onto another point does not restart it.
    if (!massage.isPlaying()) massage.play();
    shell::VibrationManager::Instance().ContinueVibaration(0.35f, 0.15f, 0.5f);
}

void hitBody::onFrame() {
    // Watched first, so that the last point counted can bring the win in the same frame.
    watch();
    win();
}

// Switching the point's collider off ends the hand's contact with it without
// a leave, so the leave never counts it again.
void hitBody::watch() {
    SceneObject* point = scaleObj.get();
    if (!point || !(markerSize(*point) < kDone)) return;
    countVal += 1;
    hand->need<platform::Animator>().setEnabled(false);
    point->need<platform::BoxCollider>().setEnabled(false);
    point->child(1).need<platform::ParticleSystem>().play();
    // The climb is paused before the way down starts; in the other order the pause would hold the
    // new move too.
    platform::pauseTweens(*ind);
    indicatorDown(*ind);
    scaleObj = {};
    setWeight(0);
    sound("massageS").stop();
}

void hitBody::onLeaveTrigger(platform::Collider& other) {
    auto number = pointNumber(other.object().name);
    if (!number) return;
    SceneObject& point = other.object();
    // The number of the point being left, which need not be the last one entered.
    skinval = *number;
    setWeight(0);
    hand->need<platform::Animator>().setEnabled(false);
    if (markerSize(point) > kDone) {
        platform::pauseTweens(point.child(0));
    } else {
        // A marker at exactly 0.1 is counted here, since watch takes only smaller ones.
        countVal += 1;
        point.setActive(false);
        indicatorDown(*ind);
        // Otherwise watch would count this point a second time; another point being watched stays
        // watched.
        if (scaleObj.get() == &point) scaleObj = {};
    }
    // After a full massage the indicator stands at the top and goes down.
    if (ind->transform().localPosition().y < kNearTop) platform::pauseTweens(*ind);
    sound("massageS").stop();
    shell::VibrationManager::Instance().StopContinueVibration();
}

void hitBody::win() {
    // With pointVal 2, three points are shown and the win comes at 3. The count stays there, so
    // activeUi keeps later frames from repeating it.
    if (countVal != massageScript::pointVal + 1 || !activeUi) return;
    sound("ManS").play();
    canvas1->setActive(false);
    platform::findNeeded("UiCanvas").need<shell::UIFinalScreen>().winParticle->play();
    startRoutine("enableUI");
    activeUi = false;
}

platform::Routine hitBody::enableUI() {
    co_await platform::seconds(kWinDelay);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void hitBody::describe(platform::Describe<hitBody>& d) {
    d.field("body", &hitBody::body)
        .field("hand", &hitBody::hand)
        .field("ind", &hitBody::ind)
        .field("canvas1", &hitBody::canvas1)
        .routine("enableUI", &hitBody::enableUI);
}

} // namespace games
