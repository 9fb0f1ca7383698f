/*
 * Runs one round of the puzzle from the stored item number to the win. At start it shows the
 * chosen item's root and clears the two static flags; each frame it reads those flags and the
 * pointer to reveal the hint, then to play or pause the item's tween. enableui ends the round and
 * starts the delayed win routine, while next advances the stored level and item and reloads the
 * scene.
 */
#include "games/puzzles/vanishing/vanishing_scene.h"

#include <string>

#include "platform/fields.h"
#include "platform/physics/particle_system.h"
#include "platform/standins/haptics_library.h"
#include "platform/tween/tween.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/ui_final_screen.h"

namespace games {

using platform::Input;
using platform::Store;

namespace {

constexpr float kHoldIntensity = 0.43f;
constexpr float kHoldSharpness = 0.18f;
constexpr float kHoldSeconds = 0.1f;
constexpr platform::Vec3 kDragHintEnd{116.95f, 134.49f, 0};

// Returns the number stored under "itemVal", not the key's name.
int itemKey() {
    return Store::getInt("itemVal");
}

} // namespace

bool vanishingscene::moveIt = false;
bool vanishingscene::enableIt = false;

void vanishingscene::onStart() {
    // Static members outlive a scene reload, so without this reset the next round would start
    // already placed and armed.
    moveIt = false;
    enableIt = false;
    int index = shell::pickIndex(itemKey(), myobj.count(), "myobj");
    myobj[index]->setActive(true);
    // Index 2 is kept as val 3, and item() takes the 1 off again to index obj and ind.
    val = index + 1;
    mymesh->text = "Level : " + std::to_string(Store::getInt("levelValVanishing"));
    enableInd = true;
    platform::localMoveTo(*ind2, kDragHintEnd, 1)
        .ease(platform::Ease::Linear)
        .loops(-1, platform::LoopType::Restart);
}

void vanishingscene::onFrame() {
    // Clearing enableInd makes this run once per round, on the first frame that sees the piece
    // placed.
    if (enableInd && moveIt) {
        hand->setActive(true);
        ind[item()]->setActive(true);
        enableInd = false;
    }
    // Needs both flags, so the hold that placed the piece does not play the tween: its release
    // sets enableIt below, and only a later hold gets in here.
    if (Input::mouseHeld(0) && moveIt && enableIt) {
        platform::pauseTweens(*hand);
        vanishing().Play();
        platform::AudioSource& press = pressSound();
        // Held frames come one after another; the test keeps the sound from being started anew on
        // each of them.
        if (!press.isPlaying()) press.play();
        platform::HapticsLibrary::get().playContinuous(kHoldIntensity, kHoldSharpness, kHoldSeconds);
    }
    if (Input::mouseUp(0)) {
        if (moveIt && !enableIt) enableIt = true;
        vanishing().Pause();
        pressSound().stop();
        platform::HapticsLibrary::get().stopContinuous();
    }
}

platform::AuthoredTween& vanishingscene::vanishing() const {
    return obj[item()]->need<platform::AuthoredTween>();
}

platform::AudioSource& vanishingscene::pressSound() {
    // Looked up on first use, then kept in pressS_ for later calls.
    if (!pressS_)
        pressS_ =
            platform::findNeeded("pressS").need<platform::AudioSource>().handleAs<platform::AudioSource>();
    return *pressS_;
}

void vanishingscene::enableui() {
    platform::findNeeded("UiCanvas").need<shell::UIFinalScreen>().winParticle->play();
    startRoutine("showui");
    // With moveIt false, onFrame's hold branch stays shut while the win routine waits.
    moveIt = false;
    ind[item()]->setActive(false);
}

platform::Routine vanishingscene::showui() {
    co_await platform::seconds(2);
    shell::EventManager::TriggerEvent("ShowMyScreen");
    platform::findNeeded("completeS").need<platform::AudioSource>().play();
}

void vanishingscene::next() {
    shell::raiseKey("levelValVanishing");
    platform::loadScene(platform::activeScene().buildIndex());
    Store::setInt("itemVal", shell::nextInCycle(itemKey(), myobj.count(), "myobj"));
}

void vanishingscene::OnClickBtnReply() {
    // Leaves both stored numbers alone, so the same level and item come up again.
    platform::loadScene(platform::activeScene().name());
}

void vanishingscene::describe(platform::Describe<vanishingscene>& d) {
    d.field("obj", &vanishingscene::obj)
        .field("myobj", &vanishingscene::myobj)
        .field("mymesh", &vanishingscene::mymesh)
        .field("hand", &vanishingscene::hand)
        .field("ind2", &vanishingscene::ind2)
        .field("ind", &vanishingscene::ind)
        .op("next", &vanishingscene::next)
        .op("OnClickBtnReply", &vanishingscene::OnClickBtnReply)
        .op("enableui", &vanishingscene::enableui)
        .routine("showui", &vanishingscene::showui);
}

} // namespace games
