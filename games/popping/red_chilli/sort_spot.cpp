/*
 * Runs one conveyor play from the choice of item set to the result panel. onCreate picks a belt
 * material and the set that the stored "Num" selects, and onStart resets the hearts and the play's
 * bar. onFrame then redraws both bars, scrolls the belt and turns presses into flicks, until count
 * or End, written by the end trigger, says the play is over. From then on it starts Complete once
 * and leaves belt and taps alone. Progress crosses scene loads through the Store keys.
 */
#include "games/popping/red_chilli/sort_spot.h"

#include <climits>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/standins/haptics_library.h"
#include "platform/transform.h"
#include "platform/tween/authored_tween.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "shell/level_keys.h"

namespace games {

using platform::Image;
using platform::Input;
using platform::Store;
using platform::Vec3;

namespace {

constexpr int kHearts = 5;
constexpr int kBeltLooks = 5; // the look is drawn from the first five belts
constexpr float kBeltStep = 0.002f;
constexpr float kRayLength = 100;
constexpr float kFlickGain = 0.025f;
constexpr float kLiftHeight = 1.5f;
constexpr float kLiftSeconds = 0.45f;
constexpr float kThrowHeight = 8;
constexpr float kThrowDelay = 0.5f;
constexpr float kThrowSeconds = 5;
constexpr int kThrowSideLow = -100, kThrowSideHigh = 100; // the upper bound excluded
constexpr float kFlickedLife = 2;
constexpr float kFullBar = 1;
constexpr int kLastPopup = 5; // "new" up to this shows a popup

void fill(const Handle<SceneObject>& o, float amount) {
    o->need<Image>().setFillAmount(amount);
}

void playSuccessHaptic() {
    platform::HapticsLibrary::get().playPreset(platform::HapticType::Success);
}

} // namespace

// ---- creation and start -------------------------------------------------------

void SortSpot::onCreate() {
    // Gives 0 to 4, so belts needs at least five entries; the same index later scrolls the chosen
    // material.
    num = platform::Random::range(0, kBeltLooks);
    // Every set goes off first, so that showItemSet leaves just one on.
    for (auto& level : levels)
        level->setActive(false);
    // One child is left out of the count: 51 children give n = 50, and onStart then begins the bar
    // at 1/50 = 0.02.
    n = static_cast<float>(chking->childCount() - 1);
    showItemSet(Store::getInt("Num"));
    conveyor1->need<platform::MeshRenderer>().setMaterial(belts[num]);
}

// Below the number of sets, "Num" picks the set and its spoiled item's
// picture (a negative value wraps). At or past it, after the last unlock,
// there is no picture to show and the last set plays again.
void SortSpot::showItemSet(int stored) {
    int sets = levels.count();
    if (stored < sets) {
        // The picture and the set share one index, so damageobj must run parallel to levels.
        indi->need<Image>().sprite = damageobj[shell::pickIndex(stored, sets, "levels")];
        levels[shell::pickIndex(stored, sets, "levels")]->setActive(true);
    } else {
        indi->setActive(false);
        levels[sets - 1]->setActive(true);
    }
}

void SortSpot::onStart() {
    count = kHearts;
    platform::logLine("Totoal Objects=" + platform::shortDecimal(n));
    if (n > 0)
        Fillamount = 1 / n;
    else
        platform::logError("SortSpot: chking needs at least two children, the bar stays empty");
    int stored = Store::getInt("currentLevelRedChill");
    // Stops at INT_MAX, because adding 1 there would overflow. A stored 0 shows as level 1.
    currentLevel = stored == INT_MAX ? INT_MAX : stored + 1;
    txtLevel->text = "Level : " + std::to_string(currentLevel);
}

// ---- every frame --------------------------------------------------------------

void SortSpot::onFrame() {
    // Two bars whose names differ only in case: BarFil shows the stored progress over many plays,
    // barfil the progress of this play.
    fill(BarFil, Store::getFloat("Bar"));
    fill(barfil, Fillamount);
    Countertext->need<platform::TextLabel>().text = std::to_string(totalcount);
    if (End || count <= 0) {
        // This branch is reached in every frame after the end; com keeps Complete from being
        // started again.
        if (!com) {
            com = true;
            // The string must match the routine name given in describe.
            startRoutine("Complete");
            Belt->need<platform::AuthoredTween>().Pause();
        }
        return;
    }
    // A step per frame, not per second: 60 frames move the texture by 0.12.
    b -= kBeltStep;
    belts[num]->mainTextureOffset = {0, b};
    if (Input::mouseDown(0)) flickAt(Input::mousePosition());
}

// A spoiled item under the pointer jumps up off the belt and is thrown aside.
void SortSpot::flickAt(Vec3 screenPoint) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    platform::RaycastHit hit;
    if (!platform::Physics::raycast(camera->screenPointToRay(screenPoint), hit, kRayLength,
                                    platform::kDefaultRaycastLayers))
        return;
    SceneObject& item = hit.object();
    if (!item.compareTag("enemy")) return;
    // Gathered here and stored only by a won Complete: four flicks earn 0.1, and a lost play earns
    // nothing.
    Fil += kFlickGain;
    playSuccessHaptic();
    Vec3 local = item.transform().localPosition();
    platform::localMoveTo(item, {local.x, kLiftHeight, local.z}, kLiftSeconds);
    float side = static_cast<float>(platform::Random::range(kThrowSideLow, kThrowSideHigh));
    // The delay of 0.5 s lets the 0.45 s lift finish, so the two moves don't pull at the item
    // together. The item is destroyed 2 s after the tap, which leaves about 1.5 s of the 5 s throw
    // to be seen.
    platform::localMoveTo(item, {side, kThrowHeight, item.transform().position().z}, kThrowSeconds)
        .delay(kThrowDelay);
    // With its collider off, the item can't be hit by a second tap and earn twice, nor reach the
    // end trigger and cost a heart.
    item.need<platform::BoxCollider>().setEnabled(false);
    platform::destroy(item, kFlickedLife);
}

// ---- the end ------------------------------------------------------------------

Routine SortSpot::Complete() {
    // Tested before the win, so a play whose marker arrives with no heart left counts as lost.
    if (count <= 0) {
        LoseUi->setActive(true);
        Ui->setActive(false);
        conveyor1->need<platform::AudioSource>().stop();
        co_return;
    }
    WinUi->setActive(true);
    Ui->setActive(false);
    conveyor1->need<platform::AudioSource>().stop();
    // Stored before the waits, so leaving the scene during them doesn't lose the gain.
    Store::setFloat("Bar", Store::getFloat("Bar") + Fil);
    co_await platform::seconds(1);
    fill(BarFil, Store::getFloat("Bar"));
    co_await platform::seconds(1);
    if (Store::getFloat("Bar") >= kFullBar) {
        // The bar restarts at 0 and any surplus is dropped: 0.95 plus 0.1 is full and leaves
        // nothing over. This also happens when there is no set left to unlock.
        Store::setFloat("Bar", 0);
        if (Store::getInt("Num") < levels.count()) {
            shell::raiseKey("Num");
            showUnlock();
        }
    }
}

// The popup of the next item; "new" is never written, so it shows newobjs[1].
void SortSpot::showUnlock() {
    int shown = Store::getInt("new");
    if (shown > kLastPopup) return;
    Newobj->need<Image>().sprite = newobjs[shell::pickIndex(shown + 1, newobjs.count(), "newobjs")];
    Newobj->need<platform::AuthoredTween>().Play();
}

void SortSpot::NextButton() {
    // Only this button moves the level on: with 3 stored the play shows 4, Next stores 4, and the
    // reloaded scene shows 5.
    Store::setInt("currentLevelRedChill", currentLevel);
    platform::loadScene("RedChillis");
}

void SortSpot::HomeButton() {
    platform::loadScene("selectionscreen");
}

// Stores nothing, so the level number stays; "Bar" and "Num" keep what a won Complete wrote.
void SortSpot::ReplayButton() {
    platform::loadScene("RedChillis");
}

void SortSpot::describe(platform::Describe<SortSpot>& d) {
    d.field("levels", &SortSpot::levels)
        .field("damageobj", &SortSpot::damageobj)
        .field("newobjs", &SortSpot::newobjs)
        .field("belts", &SortSpot::belts)
        .field("conveyor1", &SortSpot::conveyor1)
        .field("Belt", &SortSpot::Belt)
        .field("chking", &SortSpot::chking)
        .field("indi", &SortSpot::indi)
        .field("BarFil", &SortSpot::BarFil)
        .field("barfil", &SortSpot::barfil)
        .field("Countertext", &SortSpot::Countertext)
        .field("txtLevel", &SortSpot::txtLevel)
        .field("Newobj", &SortSpot::Newobj)
        .field("WinUi", &SortSpot::WinUi)
        .field("LoseUi", &SortSpot::LoseUi)
        .field("Ui", &SortSpot::Ui)
        .op("NextButton", &SortSpot::NextButton)
        .op("HomeButton", &SortSpot::HomeButton)
        .op("ReplayButton", &SortSpot::ReplayButton)
        .routine("Complete", &SortSpot::Complete);
}

} // namespace games
