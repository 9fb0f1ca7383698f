/*
 * Runs a weapon-based demolition level from the choice of structure to the win. A weapon button
 * sets PlayMode and starts ChildCountFun, which prepares colliders, counters and camera for that
 * mode and sets MouseClick last; from then on onFrame passes presses and releases to the mode's
 * handler. Tap and stone breaks go through BreakObjects, while pistol hits are counted by
 * BulletScript in TotalChilds. Both ways lead to CompleteActivity, which closes input, pays the
 * coins and raises the win event.
 */
#include "games/breaking/weapon_destruction/destruction_main.h"

#include "games/breaking/weapon_destruction/structure_bodies.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/standins/ads_library.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::AudioSource;
using platform::BoxCollider;
using platform::Input;
using platform::MissingObject;
using platform::Quat;
using platform::Store;
using platform::TextLabel;
using platform::TweenAnimation;
using platform::Vec3;
using shell::VibrationManager;

namespace {

// kStoneSetUp is used only until the stone is ready, when ChildCountFun replaces it with kStone;
// the pointer handlers therefore have no case for it.
constexpr int kPistol = 1, kCannon = 2, kTap = 3, kStoneSetUp = 4, kStone = 5;

// The weapons bought with coins; each one's owned flag is the key of its own name.
struct Purchase {
    // Also compared with the button's argument, so changing it breaks the button's match and loses
    // the stored ownership.
    const char* text;
    int mode;
    int price;
};
constexpr Purchase kPurchases[] = {
    {"Pistol", kPistol, 300}, {"Toop", kCannon, 800}, {"Stone", kStoneSetUp, 500}};

constexpr Vec3 kPistolCamera{0.44f, -7.8f, -21.2f};
constexpr Vec3 kPistolCameraRotation{0, 0, 0};
constexpr Vec3 kCannonCamera{0.44f, -3.8f, -21.2f};
constexpr Vec3 kCannonCameraRotation{16, 0, 0};
constexpr Vec3 kStoneCamera{0.44f, 5.2f, -38.5f};
constexpr Vec3 kStoneCameraRotation{0, 0, 0};
constexpr Vec3 kPistolRest{0.2f, -8.16f, -14.55f};
constexpr Vec3 kBulletScale{0.1f, 0.01f, 0.1f};
constexpr Vec3 kBulletRotation{90, 0, 0};
constexpr Vec3 kBulletForce{0, 0, 2500};
constexpr float kRayLength = 100;
constexpr int kWinCoins = 20;

// A negative amount spends coins, as a purchase does with -p.price.
void addCoins(int amount) {
    shell::addToKey("Coins", amount);
}

void lightVibration() {
    VibrationManager::Instance().LightVibration();
}

} // namespace

// Needs MainNum to be a valid index into MainObjects; onCreate sets it before its own first call.
SceneObject& DestructionMain::structure() const {
    return *MainObjects[MainNum];
}

void DestructionMain::onCreate() {
    MainNum = shell::pickFromKey("level", MainObjects.count(), "MainObjects");
    // The label shows the index that was picked, not the raw "level" key.
    LevelText->need<TextLabel>().text = "Level : " + std::to_string(MainNum);
    if (Store::getInt("Toop") == 1) ToopLock->setActive(false);
    if (Store::getInt("Pistol") == 1) PistolLock->setActive(false);
    if (Store::getInt("Stone") == 1) StoneLock->setActive(false);
    BG->need<platform::MeshRenderer>().setMaterial(BgMats[platform::Random::range(0, BgMats.count())]);
    // Hiding all of them first makes the result independent of which structures the scene left
    // active.
    for (auto& s : MainObjects)
        s->setActive(false);
    structure().setActive(true);
}

// ---- weapon choice and the popup --------------------------------------------

void DestructionMain::SelectionForDestruction(std::string LevelName) {
    // Tapping is free: it needs neither coins nor an owned flag.
    if (LevelName == "Tap") {
        PlayMode = kTap;
        startRoutine("ChildCountFun");
        MainUi->setActive(false);
        return;
    }
    for (const Purchase& p : kPurchases) {
        if (LevelName != p.text) continue;
        bool owned = Store::getInt(p.text) > 0;
        // An owned weapon is chosen whatever the balance. For an unowned "Stone" at 500, a balance
        // of 500 buys it and leaves 0, while 499 opens the popup.
        if (Store::getInt("Coins") >= p.price || owned) {
            PlayMode = p.mode;
            startRoutine("ChildCountFun");
            MainUi->setActive(false);
            // The price is taken only with the first choice; the flag stored here makes later ones
            // free.
            if (!owned) {
                Store::setInt(p.text, 1);
                addCoins(-p.price);
            }
        } else {
            PopUp->setActive(true);
        }
        return;
    }
}

void DestructionMain::PopCancel() {
    PopUp->setActive(false);
}

void DestructionMain::RewardedVedio() {
    platform::logLine("Rewarded Vedio Show Here");
    // Nothing is paid here: the coins come from the callback, once the result is known.
    platform::AdsLibrary::get().showRewardedVideo(platform::AdNetwork::Partner, *this,
                                                  [this](bool watched) { onCompeleteREward(watched); });
}

void DestructionMain::onCompeleteREward(bool result) {
    // Without a reward the popup stays open and the balance is unchanged.
    if (!result) return;
    addCoins(50);
    PopUp->setActive(false);
}

void DestructionMain::Add() {
    addCoins(100);
}

void DestructionMain::NextButtonFun() {
    platform::loadScene(platform::activeScene().buildIndex());
    shell::raiseKey("level");
}

void DestructionMain::ReloadFun() {
    platform::loadScene(platform::activeScene().buildIndex());
}

// ---- set-up ---------------------------------------------------------------------

void DestructionMain::moveCamera(Vec3 localPosition, Vec3 rotation) const {
    // Position and rotation both take 1 s, so they end together.
    platform::localMoveTo(*MainCam, localPosition, 1).ease(platform::Ease::Linear);
    platform::rotateTo(*MainCam, rotation, 1).ease(platform::Ease::Linear);
}

// The chosen structure is hidden with the rest, so callers switch it on again afterwards. With
// rootCollidersOff, the roots' own box colliders go off too, leaving those further down as they
// are.
void DestructionMain::hideAllStructures(bool rootCollidersOff) const {
    for (auto& s : MainObjects) {
        if (rootCollidersOff) s->need<BoxCollider>().setEnabled(false);
        s->setActive(false);
    }
}

// Reaches only the direct children of the structure, the segments; colliders of the pieces below
// them are not touched.
void DestructionMain::setSegmentColliders(bool on) const {
    SceneObject& s = structure();
    for (int i = 0; i < s.childCount(); ++i)
        s.child(i).need<BoxCollider>().setEnabled(on);
}

// In each mode MouseClick is set as the last step, so onFrame ignores the pointer until the set-up
// has run through.
Routine DestructionMain::ChildCountFun() {
    if (PlayMode == kPistol) {
        // Counted while the structure is still shown, because hideAllStructures switches it off
        // and only active objects count.
        TotalChilds = countActiveObjects(structure());
        platform::logLine("Total Child" + std::to_string(TotalChilds));
        co_await platform::seconds(0.5f);
        // With 120 active objects the budget becomes 100. BulletScript takes one off per piece
        // until 10 remain, so 90 pieces are knocked loose and the next contact wins.
        TotalChilds -= 20;
        platform::logLine("Completion Figure is=" + std::to_string(TotalChilds));
        moveCamera(kPistolCamera, kPistolCameraRotation);
        hideAllStructures(true);
        setSegmentColliders(false);
        structure().setActive(true);
        pistol->setActive(true);
        co_await platform::seconds(0.5f);
        MouseClick = true;
    } else if (PlayMode == kCannon) {
        TapCount += structure().childCount();
        hideAllStructures(false);
        setSegmentColliders(false);
        structure().setActive(true);
        moveCamera(kCannonCamera, kCannonCameraRotation);
        Canon->setActive(true);
        co_await platform::seconds(0.5f);
        MouseClick = true;
    } else if (PlayMode == kTap) {
        // Added to the value TapCount already has, which the scene can set: from 0, a structure of
        // eight segments gives 8.
        TapCount += structure().childCount();
        hideAllStructures(true);
        structure().setActive(true);
        Raycheck = true;
        moveCamera(kCannonCamera, kCannonCameraRotation);
        co_await platform::seconds(0.5f);
        MouseClick = true;
    } else if (PlayMode == kStoneSetUp) {
        // All box colliders below the structure go off first and only the segments' come back
        // further down. Stones then meet whole segments, and a piece gets its collider back when
        // BreakObjects releases it.
        auto colliders = structure().getAllInChildren<BoxCollider>();
        for (BoxCollider* c : colliders)
            c->setEnabled(false);
        platform::logLine("Total Child" + std::to_string(colliders.size()));
        for (auto& s : MainObjects)
            s->need<BoxCollider>().setEnabled(false);
        for (int i = 0; i < structure().childCount(); ++i) {
            TapCount += 1;
            // In stone mode TapNum starts at the number of segments and counts down to 0; in tap
            // mode it counts up to TapCount.
            TapNum += 1;
        }
        hideAllStructures(false);
        setSegmentColliders(true);
        structure().setActive(true);
        moveCamera(kStoneCamera, kStoneCameraRotation);
        co_await platform::seconds(1);
        Stone->setActive(true);
        // BreakObjects tests for kStone, so a contact before this point releases nothing.
        PlayMode = kStone;
        StoneCheck = true;
        co_await platform::seconds(0.5f);
        MouseClick = true;
    }
}

// ---- play -----------------------------------------------------------------------

void DestructionMain::onFrame() {
    // Read from the store on each frame, ahead of the MouseClick test, so purchases and rewards
    // show up during the weapon choice too.
    MainCoinText->need<TextLabel>().text = std::to_string(Store::getInt("Coins"));
    if (!MouseClick) return;
    if (Input::mouseDown(0)) pointerDown();
    if (Input::mouseUp(0)) pointerUp();
}

void DestructionMain::pointerDown() {
    switch (PlayMode) {
    case kPistol:
        // One press starts a chain of shots, since Firing starts itself again until it is stopped.
        startRoutine("Firing");
        pistolsound->need<AudioSource>().play();
        break;
    case kCannon:
        Toop->need<TweenAnimation>().Play();
        break;
    case kTap: {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) throw MissingObject("no main camera");
        platform::RaycastHit hit;
        if (platform::Physics::raycast(camera->screenPointToRay(Input::mousePosition()), hit, kRayLength) &&
            Raycheck && hit.object().compareTag("part")) {
            // Shut until BreakObjects opens it again 0.1 s later, so quick taps cannot start a
            // second break during the wait.
            Raycheck = false;
            startRoutine("BreakObjects");
        }
        break;
    }
    case kStone:
        if (StoneCheck) {
            Stone->need<TweenAnimation>().Play();
            Stone->setActive(true);
        }
        break;
    default:
        break;
    }
}

void DestructionMain::pointerUp() {
    switch (PlayMode) {
    case kStone:
        Stone->need<TweenAnimation>().Pause();
        // The held stone disappears and StoneGen drops a copy from the same place.
        Stone->setActive(false);
        startRoutine("StoneGen");
        break;
    case kCannon:
        startRoutine("ToopFire");
        Toop->need<TweenAnimation>().Pause();
        break;
    case kPistol:
        // Ends the chain during its wait; otherwise the next shot would still be fired after the
        // release.
        stopRoutine("Firing");
        platform::localMoveTo(*pistol, kPistolRest, 1);
        pistolsound->need<AudioSource>().stop();
        break;
    default:
        break;
    }
}

Routine DestructionMain::Firing() {
    SceneObject& bullet = platform::copy(*fire, Fireparent->transform().position(), Quat::identity());
    platform::scaleTo(bullet, kBulletScale, 0.01f);
    bullet.transform().setEulerAngles(kBulletRotation);
    bullet.setActive(true);
    bullet.need<platform::RigidBody>().addForce(kBulletForce, platform::ForceMode::Force);
    // A bullet lives 1 s and a new one comes about every 0.15 s, so roughly seven exist at once
    // during steady fire.
    platform::destroy(bullet, 1);
    co_await platform::seconds(0.15f);
    startRoutine("Firing");
}

Routine DestructionMain::ToopFire() {
    CanonSound->need<AudioSource>().playOneShot(audioClipCanon);
    SceneObject& ball = platform::copy(*Gola, Gola->transform().position(), Quat::identity());
    ball.setActive(true);
    platform::localMoveTo(ball, nishana->transform().position(), 0.65f).ease(platform::Ease::Linear);
    // The flight takes 0.65 s, so the ball stays at its goal for about 0.35 s before it goes.
    platform::destroy(ball, 1);
    lightVibration();
    co_await platform::seconds(0.15f);
}

Routine DestructionMain::StoneGen() {
    SceneObject& stone = platform::copy(*Stone, Stone->transform().position(), Quat::identity());
    // Switched on explicitly, because pointerUp has just hidden the stone it is copied from.
    stone.setActive(true);
    dropBody(stone);
    platform::destroy(stone, 4);
    lightVibration();
    co_await platform::seconds(5);
    // The held stone returns after 5 s, or sooner if a press in pointerDown shows it first.
    Stone->setActive(true);
}

// Taps release the segments in child order, stones in reverse child order.
Routine DestructionMain::BreakObjects() {
    if (PlayMode == kTap) {
        // With TapNum at 0 and TapCount at 3, three taps release children 0, 1 and 2. The third
        // raises TapNum to 3 after its wait, and the test at the end of that same run starts the
        // win.
        if (TapNum <= TapCount) {
            objectsound->need<AudioSource>().playOneShot(audioclipBreak);
            SceneObject& segment = structure().child(TapNum);
            // The segment's collider goes off so that later taps hit what is behind it.
            segment.need<BoxCollider>().setEnabled(false);
            for (auto& piece : segment.children())
                dropBody(*piece);
            lightVibration();
            if (TapNum < TapCount) {
                co_await platform::seconds(0.1f);
                TapNum += 1;
                Raycheck = true;
            }
            if (TapNum == TapCount) {
                platform::logLine("Complete Activity");
                startRoutine("CompleteActivity");
            }
        }
    } else if (PlayMode == kStone) {
        // One break at a time: a contact during another break's wait would
        // release the same segment again and lower TapNum once too often.
        if (stoneBreaking) co_return;
        if (TapNum > 0) {
            objectsound->need<AudioSource>().playOneShot(audioClipPistal);
            // TapNum is the number of segments left, so the index is one less: at 5 child 4 falls,
            // and at 1 child 0, the last.
            SceneObject& segment = structure().child(TapNum - 1);
            segment.need<BoxCollider>().setEnabled(false);
            for (auto& piece : segment.children()) {
                // Set-up switched this collider off; the falling piece needs it to collide again.
                piece->need<BoxCollider>().setEnabled(true);
                dropBody(*piece);
            }
            lightVibration();
            stoneBreaking = true;
            co_await platform::seconds(0.1f);
            stoneBreaking = false;
            TapNum -= 1;
        }
        if (TapNum == 0) {
            platform::logLine("Complete Activity");
            startRoutine("CompleteActivity");
        }
    }
}

// ---- the win ----------------------------------------------------------------------

Routine DestructionMain::CompleteActivity() {
    // Clearing MouseClick below also cuts off the release that would end the pistol's fire, so the
    // chain and its sound are stopped here. The steps run in each mode without asking which weapon
    // was used.
    stopRoutine("Firing");
    Stone->setActive(false);
    pistol->setActive(false);
    pistolsound->need<AudioSource>().stop();
    MouseClick = false;
    startRoutine("CoinAdd");
    // The coin effect starts after 1 s and the win event follows 2 s later, 3 s after the win.
    co_await platform::seconds(1);
    Coins->play();
    co_await platform::seconds(2);
    VibrationManager::Instance().MediumVibration();
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

Routine DestructionMain::CoinAdd() {
    // Pays one coin per run and starts itself again until n reaches 20, so the label climbs in
    // steps instead of jumping. n is not reset here, so a further start after that pays nothing.
    if (n < kWinCoins) {
        n += 1;
        addCoins(1);
        co_await platform::seconds(0.01f);
        startRoutine("CoinAdd");
    }
}

void DestructionMain::describe(platform::Describe<DestructionMain>& d) {
    d.field("MainCam", &DestructionMain::MainCam)
        .field("Toop", &DestructionMain::Toop)
        .field("fire", &DestructionMain::fire)
        .field("Fireparent", &DestructionMain::Fireparent)
        .field("Gola", &DestructionMain::Gola)
        .field("nishana", &DestructionMain::nishana)
        .field("Stone", &DestructionMain::Stone)
        .field("pistol", &DestructionMain::pistol)
        .field("Canon", &DestructionMain::Canon)
        .field("MainUi", &DestructionMain::MainUi)
        .field("PistolLock", &DestructionMain::PistolLock)
        .field("StoneLock", &DestructionMain::StoneLock)
        .field("ToopLock", &DestructionMain::ToopLock)
        .field("PopUp", &DestructionMain::PopUp)
        .field("MainCoinText", &DestructionMain::MainCoinText)
        .field("BG", &DestructionMain::BG)
        .field("pistolsound", &DestructionMain::pistolsound)
        .field("objectsound", &DestructionMain::objectsound)
        .field("CanonSound", &DestructionMain::CanonSound)
        .field("Smoke", &DestructionMain::Smoke)
        .field("Flame", &DestructionMain::Flame)
        .field("Coins", &DestructionMain::Coins)
        .field("MainObjects", &DestructionMain::MainObjects)
        .field("BgMats", &DestructionMain::BgMats)
        .field("LevelText", &DestructionMain::LevelText)
        .field("TotalChilds", &DestructionMain::TotalChilds)
        .field("TapCount", &DestructionMain::TapCount)
        .field("MainNum", &DestructionMain::MainNum)
        .field("audioclipBreak", &DestructionMain::audioclipBreak)
        .field("audioClipPistal", &DestructionMain::audioClipPistal)
        .field("audioClipCanon", &DestructionMain::audioClipCanon);
    d.op("SelectionForDestruction", &DestructionMain::SelectionForDestruction)
        .op("PopCancel", &DestructionMain::PopCancel)
        .op("RewardedVedio", &DestructionMain::RewardedVedio)
        .op("Add", &DestructionMain::Add)
        .op("NextButtonFun", &DestructionMain::NextButtonFun)
        .op("ReloadFun", &DestructionMain::ReloadFun)
        .op("onCompeleteREward", &DestructionMain::onCompeleteREward);
    // startRoutine and stopRoutine find routines by these strings, also from BulletScript, so a
    // renamed routine needs its callers changed too.
    d.routine("ChildCountFun", &DestructionMain::ChildCountFun)
        .routine("Firing", &DestructionMain::Firing)
        .routine("BreakObjects", &DestructionMain::BreakObjects)
        .routine("ToopFire", &DestructionMain::ToopFire)
        .routine("StoneGen", &DestructionMain::StoneGen)
        .routine("CompleteActivity", &DestructionMain::CompleteActivity)
        .routine("CoinAdd", &DestructionMain::CoinAdd);
}

} // namespace games
