/*
 * Drives a round as a chain of callbacks, most of which switch scene objects on or off to open the
 * next stage. onStart picks the animal, and from then on animalIndex selects the child in both
 * animals and breakAnimals, so the two must list their animals in the same order. The waits before
 * the swap and before the end screen run as routines, so the callbacks that start them do not
 * block. breakIndex counts the groups already freed and decides when the Break stage closes.
 */
#include "games/crafts/pixel_roller/pixel_roller_manager.h"

#include <climits>
#include <string>

#include "games/crafts/pixel_roller/camera_shake_controller.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/sound_managers.h"

namespace games {

using platform::SceneObject;
using platform::Store;

namespace {

constexpr const char* kAnimalKey = "animalIndex";
constexpr const char* kLevelKey = "levelAnimalIndex";
constexpr float kLift = 5, kLiftSeconds = 0.25f;
constexpr float kSwapDelay = 0.5f, kWinDelay = 0.5f;
constexpr int kGroups = 3;
constexpr float kUpwardImpulse = 15;

} // namespace

PixelRollerManager& PixelRollerManager::find() {
    // The search runs anew on each call and keeps no pointer, so a scene reload leaves nothing
    // stale here.
    SceneObject* holder = platform::find("PixelRollerManager");
    if (!holder) throw platform::MissingObject("no object named PixelRollerManager");
    return holder->need<PixelRollerManager>();
}

// An empty `animals` is one error line and no animal; the label still shows.
void PixelRollerManager::onStart() {
    platform::Engine& engine = platform::Engine::current();
    engine.guard(this, "onStart", [this] {
        animalIndex = shell::pickFromKey(kAnimalKey, animals->childCount(), "animals");
        animals->child(animalIndex).setActive(true);
    });
    int stored = Store::getInt(kLevelKey);
    // The test keeps the addition from overflowing a signed int. A stored 6 shows level 7; INT_MAX
    // shows itself.
    levelIndex = stored == INT_MAX ? INT_MAX : stored + 1;
    txtLevel->text = "Level : " + std::to_string(levelIndex);
}

void PixelRollerManager::ShowHint() {
    hintTapAndHold->setActive(true);
}

void PixelRollerManager::HideHint() {
    hintTapAndHold->setActive(false);
}

void PixelRollerManager::OnCompltedCreateAnimal() {
    HideHint();
    roller->setActive(true);
}

void PixelRollerManager::OnCompleteRollingShowEndingPanel() {
    platform::localMoveY(animals->child(animalIndex), kLift, kLiftSeconds).relative();
    hintTapToBreak->setActive(true);
    roller->setActive(false);
    startRoutine(showBreakable());
}

platform::Routine PixelRollerManager::showBreakable() {
    // The lift takes 0.25 s, so it is over and the animal has rested for about as long again when
    // the swap comes.
    co_await platform::seconds(kSwapDelay);
    animals->child(animalIndex).setActive(false);
    breakAnimals->child(animalIndex).setActive(true);
    btnBreak->setActive(true);
}

void PixelRollerManager::OnClickBtnBreak() {
    auto& sound = shell::SoundManagerPixelRoller::instance();
    sound.PlaySingle(sound.breaksound);
    // The shaker is found before a group is freed, so when it is missing the tap ends here with
    // breakIndex unchanged.
    SceneObject* shaker = platform::find("ShakeController");
    if (!shaker) throw platform::MissingObject("no object named ShakeController");
    shaker->need<CameraShakeController>().Shake();

    freeGroup(breakAnimals->child(animalIndex).child(breakIndex));
    breakIndex += 1;
    // breakIndex goes 0, 1, 2 as the child freed and stands at 3 after the third tap. Hiding the
    // button then keeps a fourth tap from asking for child 3.
    if (breakIndex == kGroups) {
        btnBreak->setActive(false);
        hintTapToBreak->setActive(false);
        startRoutine(showEndScreen());
    }
}

// Each piece falls free with an impulse up and to a random side, x first.
void PixelRollerManager::freeGroup(SceneObject& group) {
    for (int i = 0; i < group.childCount(); ++i) {
        SceneObject& piece = group.child(i);
        auto& body = piece.need<platform::RigidBody>();
        // A kinematic body ignores forces, so the piece is made dynamic before the impulse is
        // added.
        body.isKinematic = false;
        body.useGravity = true;
        piece.need<platform::BoxCollider>().setEnabled(true);
        float x = static_cast<float>(platform::Random::range(-10, 10));
        float z = static_cast<float>(platform::Random::range(0, -10));
        body.addForce({x, kUpwardImpulse, z}, platform::ForceMode::Impulse);
    }
}

platform::Routine PixelRollerManager::showEndScreen() {
    co_await platform::seconds(kWinDelay);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

void PixelRollerManager::OnClickBtnNext() {
    platform::loadScene(platform::activeScene().name());
    // The index written may equal the number of animals: with 5 of them, Next on animal 4 stores
    // 5, which the modulo at the next start turns into 0.
    Store::setInt(kAnimalKey, animalIndex + 1);
    Store::setInt(kLevelKey, levelIndex);
}

void PixelRollerManager::describe(platform::Describe<PixelRollerManager>& d) {
    d.field("roller", &PixelRollerManager::roller)
        .field("animals", &PixelRollerManager::animals)
        .field("breakAnimals", &PixelRollerManager::breakAnimals)
        .field("hintTapAndHold", &PixelRollerManager::hintTapAndHold)
        .field("hintTapToBreak", &PixelRollerManager::hintTapToBreak)
        .field("btnBreak", &PixelRollerManager::btnBreak)
        .field("txtLevel", &PixelRollerManager::txtLevel)
        .op("ShowHint", &PixelRollerManager::ShowHint)
        .op("HideHint", &PixelRollerManager::HideHint)
        .op("OnCompltedCreateAnimal", &PixelRollerManager::OnCompltedCreateAnimal)
        .op("OnCompleteRollingShowEndingPanel", &PixelRollerManager::OnCompleteRollingShowEndingPanel)
        .op("OnClickBtnBreak", &PixelRollerManager::OnClickBtnBreak)
        .op("OnClickBtnNext", &PixelRollerManager::OnClickBtnNext);
}

} // namespace games
