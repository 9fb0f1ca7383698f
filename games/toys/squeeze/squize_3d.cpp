/*
 * Runs one squeeze level from set-up to win. onCreate picks the level's object and a background,
 * then onFrame hands each frame to catStep or normalStep until a win sets CheckMouseClick and
 * starts EndFun. On liquid and dry levels num is the squeeze that the shapes follow, and passing
 * 94 wins; cat levels count releases in PeepCount instead and leave num alone. The level moves on
 * through OnNextButton, which raises the stored keys before it loads the scene again.
 */
#include "games/toys/squeeze/squize_3d.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::AudioSource;
using platform::Input;
using platform::SkinnedMeshRenderer;
using platform::Store;
using platform::Time;

namespace {

// Levels up to 4 are liquid, 5 and 6 are cat levels, and those from 7 on are dry: they use
// normalStep without liquids or spray.
constexpr int kLastLiquidLevel = 4;
constexpr int kFirstCatLevel = 5, kLastCatLevel = 6;
// Kept below kHandSqueezed: the squeeze stops growing once the hand reaches 98, so a win limit
// above that might never be passed.
constexpr float kWin = 94;
constexpr float kHandSqueezed = 98;
// An amount per frame, like kSpringBack and kBoxRise; only the growth of num is scaled by the
// frame time.
constexpr float kBoxSink = 0.1f;
constexpr float kSpringBack = 0.5f;
constexpr float kBoxRise = 0.025f;
constexpr float kLiquidGone = 5;
constexpr float kBoxSeconds = 0.1f;
constexpr float kCatSqueezed = 100;
constexpr int kCatPresses = 4; // the win comes once the count is above this
constexpr float kCatTimeScale = 3;

void blend(const Handle<SceneObject>& o, float weight) {
    o->need<SkinnedMeshRenderer>().setBlendShapeWeight(0, weight);
}

} // namespace

bool Squize3D::liquidLevel() const {
    return LevelNum <= kLastLiquidLevel;
}

bool Squize3D::catLevel() const {
    return LevelNum >= kFirstCatLevel && LevelNum <= kLastCatLevel;
}

// Valid only once pickLevel has succeeded, since LevelNum indexes Objects directly.
SceneObject& Squize3D::levelObject() const {
    return *Objects[LevelNum];
}

// ---- creation and start -------------------------------------------------------

// Each step of the set-up that the scene may leave without its data writes
// one error line and lets the others go on.
void Squize3D::onCreate() {
    platform::Engine& engine = platform::Engine::current();
    engine.guard(this, "onCreate", [this] { pickLevel(); });
    engine.guard(this, "onCreate", [this] { pickBackground(); });
    // Needs hasLevel_ because LevelNum means nothing if pickLevel failed. Other levels are left
    // out, so they need no entry in objcolours.
    if (hasLevel_ && liquidLevel()) engine.guard(this, "onCreate", [this] { colourLiquids(); });
    taphold->setActive(true);
    taptap->setActive(false);
}

void Squize3D::pickLevel() {
    LevelNum = shell::pickFromKey("SqueezeLevel", Objects.count(), "Objects");
    for (auto& o : Objects)
        o->setActive(false);
    levelObject().setActive(true);
    // Set last, so a failure in any step above leaves it false and onFrame then plays no level.
    hasLevel_ = true;
}

void Squize3D::pickBackground() const {
    // Tested before the random pick, which needs at least one entry; the guard in onCreate takes
    // the exception.
    if (BackGrounds.empty()) throw platform::MissingObject("BackGrounds is empty");
    BG->need<platform::SpriteRenderer>().sprite =
        BackGrounds[platform::Random::range(0, BackGrounds.count())];
}

// The liquids and the spray take the level's colour; without its entry they keep their own.
void Squize3D::colourLiquids() const {
    platform::Material* colour = objcolours[LevelNum];
    for (const auto* water : {&water1, &water2, &water3})
        (*water)->need<SkinnedMeshRenderer>().setMaterial(colour);
    watrpt->object().need<platform::ParticleRenderer>().material()->color = colour->color;
}

void Squize3D::onStart() {
    // The number shown to the player, held apart from "SqueezeLevel", which picks the object. A
    // stored 0 or less becomes 1.
    if (Store::getInt("SqueezeLevelNumber") <= 0) Store::setInt("SqueezeLevelNumber", 1);
}

// ---- every frame --------------------------------------------------------------

void Squize3D::onFrame() {
    // Written before the early return, so the label is kept up to date after a win and without a
    // level too.
    LevelText->need<platform::TextLabel>().text =
        "Level:" + std::to_string(Store::getInt("SqueezeLevelNumber"));
    if (CheckMouseClick || !hasLevel_) return;
    if (catLevel())
        catStep();
    else
        normalStep();
    if (num > kWin) {
        platform::logLine("complete");
        // Closes the gate at the top of onFrame, so later frames can't start EndFun again although
        // num is still above the limit.
        CheckMouseClick = true;
        startRoutine("EndFun");
        sound->need<AudioSource>().stop();
    }
}

void Squize3D::normalStep() {
    // The release is handled before the press, so a frame that has both ends with Tap true and the
    // new squeeze goes on.
    if (Input::mouseUp(0)) {
        platform::logLine("Tap UP");
        Time::setScale(1);
        Tap = false;
        sound->need<AudioSource>().stop();
        objbreak->need<AudioSource>().stop();
        watrpt->stop();
    }
    if (Input::mouseDown(0)) {
        platform::logLine("Tap");
        platform::logLine(platform::shortDecimal(Time::scale()));
        platform::logLine("4");
        Tap = true;
        if (liquidLevel()) {
            sound->need<AudioSource>().play();
            watrpt->play();
        }
    }
    // The limit is read from the hand's shape, which followSqueeze sets to num at each step.
    // Between the two branches nothing moves: a hand at 98 or more while held, or at 0 when let
    // go.
    if (Tap && handWeight() < kHandSqueezed) {
        num += speed * Time::delta();
        boxpos -= kBoxSink;
        followSqueeze();
        if (liquidLevel()) showWaters(true);
    } else if (!Tap && handWeight() > 0) {
        // Half a unit per frame: let go at 10, num is back at 0 after 20 frames, and the box has
        // risen by 0.5.
        num -= kSpringBack;
        boxpos += kBoxRise;
        followSqueeze();
        // The liquids vanish for the last part of the way back, below 5; the next held step shows
        // them again.
        if (liquidLevel() && num < kLiquidGone) showWaters(false);
    }
}

// The shapes take the squeeze: on a liquid level the liquids, the box, then
// the hand and the object; on a dry level the box, then the hand alone.
void Squize3D::followSqueeze() const {
    if (liquidLevel()) {
        setWaters(num);
        moveBox();
        setHandAndObject(num);
    } else {
        moveBox();
        blend(Hand, num);
    }
}

void Squize3D::catStep() {
    // Here the press comes before the release, so a quick tap within one frame still counts and
    // ends with the cat let go.
    if (Input::mouseDown(0)) {
        CatSqueeze = true;
        CatSound->need<AudioSource>().play();
        platform::logLine("Tap");
        Time::setScale(kCatTimeScale);
    }
    if (Input::mouseUp(0)) {
        CatSqueeze = false;
        PeepCount += 1;
        setHandAndObject(0);
        Time::setScale(1);
    }
    // Full weight at once, with no build-up as on the other levels.
    if (CatSqueeze) setHandAndObject(kCatSqueezed);
    // The count rises at a release, so the fifth one wins: 4 is not above 4, but 5 is. That
    // release has also put the time scale back to 1 before EndFun starts.
    if (PeepCount > kCatPresses) {
        platform::logLine("complete");
        CheckMouseClick = true;
        startRoutine("EndFun");
    }
}

float Squize3D::handWeight() const {
    return Hand->need<SkinnedMeshRenderer>().getBlendShapeWeight(0);
}

void Squize3D::setWaters(float weight) const {
    blend(water1, weight);
    blend(water2, weight);
    blend(water3, weight);
}

void Squize3D::showWaters(bool on) const {
    water1->setActive(on);
    water2->setActive(on);
    water3->setActive(on);
}

// The hand and the level's object share one weight, and both need a skinned mesh with a blend
// shape 0.
void Squize3D::setHandAndObject(float weight) const {
    blend(Hand, weight);
    levelObject().need<SkinnedMeshRenderer>().setBlendShapeWeight(0, weight);
}

// A new 0.1 s tween of the box's local position to the target height, with the default ease.
void Squize3D::moveBox() const {
    platform::Vec3 at = box->transform().position();
    platform::localMoveTo(*box, {at.x, boxpos, at.z}, kBoxSeconds);
}

// ---- the end ------------------------------------------------------------------

Routine Squize3D::EndFun() {
    taptap->setActive(false);
    taphold->setActive(false);
    co_await platform::seconds(1);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

// Both keys go up before the load, because the new scene reads them: one to pick its object, the
// other for its label.
void Squize3D::OnNextButton() {
    shell::raiseKey("SqueezeLevel");
    shell::raiseKey("SqueezeLevelNumber");
    platform::loadScene("Squize3D");
}

// Raises neither key, so the reloaded scene starts from the same stored level.
void Squize3D::OnReplay() {
    platform::loadScene(platform::activeScene().buildIndex());
}

// The routine name here must match the text given to startRoutine in onFrame and catStep.
void Squize3D::describe(platform::Describe<Squize3D>& d) {
    d.field("BG", &Squize3D::BG)
        .field("Hand", &Squize3D::Hand)
        .field("box", &Squize3D::box)
        .field("water1", &Squize3D::water1)
        .field("water2", &Squize3D::water2)
        .field("water3", &Squize3D::water3)
        .field("LevelText", &Squize3D::LevelText)
        .field("sound", &Squize3D::sound)
        .field("objbreak", &Squize3D::objbreak)
        .field("CatSound", &Squize3D::CatSound)
        .field("taptap", &Squize3D::taptap)
        .field("taphold", &Squize3D::taphold)
        .field("Objects", &Squize3D::Objects)
        .field("BackGrounds", &Squize3D::BackGrounds)
        .field("objcolours", &Squize3D::objcolours)
        .field("watrpt", &Squize3D::watrpt)
        .op("OnNextButton", &Squize3D::OnNextButton)
        .op("OnReplay", &Squize3D::OnReplay)
        .routine("EndFun", &Squize3D::EndFun);
}

} // namespace games
