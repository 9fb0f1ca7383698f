/*
 * Plays the saw: what its trigger touches decides between a cut, a stop and a win. A cut scores,
 * shifts the stack position and asks SlicingSceneHandler for a new slice, then leaves a cut effect
 * behind. A stop or a win sets the controller's isGameOver, which turns later triggers away, and
 * schedules the reload or the win by name. Both delayed calls store the score before passing
 * control to the controller, so the next start picks it up.
 */
#include "games/breaking/chainsaw/knife.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "games/breaking/chainsaw/slicing_scene_handler.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Store;
using platform::Vec3;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.1f;
constexpr float kMinPitch = 1, kMaxPitch = 1.2f;
constexpr Vec3 kDropForce{0, 100, -40}; // up 100, back 40
constexpr float kReloadDelay = 3;
constexpr float kWinDelay = 4;

// Which cut-halves effect goes with which stack kind.
struct CutKind {
    std::string_view stack;
    // A pointer to member, so one constant table serves whichever Knife reads its own handle
    // through it.
    Handle<SceneObject> Knife::*effect;
};
const std::array<CutKind, 3> kCuts = {{
    {"Pancake", &Knife::pancake},
    {"Coin", &Knife::coin},
    {"Kiwi", &Knife::kiwi},
}};

} // namespace

void Knife::onStart() {
    // With none found h stays empty, and the first use through controller() throws.
    if (auto* found = platform::findComponent<SlicingSceneHandler>())
        h = found->handleAs<SlicingSceneHandler>();
    counter = 0;
    scoreCounter = Store::getInt("Score");
    chainSawSfx->play();
}

SlicingSceneHandler& Knife::controller() const {
    if (!h) throw platform::MissingObject("no SlicingSceneHandler in the scene");
    return *h;
}

void Knife::onFrame() {
    score->text = std::to_string(scoreCounter);
}

// The three tests run one after another on the object that entered.
void Knife::onEnterTrigger(platform::Collider& other) {
    if (controller().isGameOver) return;
    SceneObject& entered = other.object();
    // A cut retags the object "Finish", so it cannot also pass the "Slice" test below; the last
    // test looks at the name, not the tag.
    if (entered.compareTag("Respawn")) cut(entered);
    if (entered.name == "Not" && entered.compareTag("Slice")) stopSaw(entered);
    if (entered.name == "Finish") {
        callLater("Win", kWinDelay);
        controller().isGameOver = true;
    }
}

void Knife::cut(SceneObject& slice) {
    SlicingSceneHandler& game = controller();
    SceneObject& icon = *Coin;
    platform::scaleTo(icon, kPulseScale, kPulseTime).onComplete([icon = icon.handle()] {
        platform::scaleTo(*icon, 1, kPulseTime);
    });
    cuttingFx->play();
    counter += 1;
    // Stops at INT_MAX, since signed overflow is undefined.
    if (scoreCounter < INT_MAX) scoreCounter += 1;
    game.lastPos -= game.posFactor;
    shell::VibrationManager::Instance().LightVibration();
    // counter was raised above, so the first cut counts as 1; each multiple of kSecondEvery takes
    // obj1 instead of obj.
    const SceneObject& next = counter % SlicingSceneHandler::kSecondEvery != 0 ? *game.obj : *game.obj1;
    game.addSlice(next, next);
    slice.tag = "Finish";
    playCutEffect(slice);
    platform::destroy(slice);
}

void Knife::playCutEffect(const SceneObject& slice) {
    SlicingSceneHandler& game = controller();
    // A stack with a name outside the table gets no cut halves and no sound from here.
    for (const CutKind& kind : kCuts) {
        if (game.temp->name != kind.stack) continue;
        SceneObject& effect = platform::copy(*(this->*kind.effect), &*game.temp);
        // The copy is a child of temp, so the slice's local position puts it in the same place
        // only if the slice shares that parent.
        effect.transform().setLocalPosition(slice.transform().localPosition());
        auto& sound = effect.need<platform::AudioSource>();
        sound.pitch = platform::Random::range(kMinPitch, kMaxPitch);
        sound.play();
        return;
    }
}

void Knife::stopSaw(SceneObject& slice) {
    SlicingSceneHandler& game = controller();
    chainSawEnd->play();
    chainSawSfx->stop();
    game.wrongsFx->play();
    auto& body = object().need<platform::RigidBody>();
    // A kinematic body ignores forces, so it is freed before the drop force is added; with
    // isTrigger off it collides with things instead of passing through.
    body.isKinematic = false;
    body.useGravity = true;
    object().need<platform::Collider>().isTrigger = false;
    body.constraints = platform::Constraints::None;
    body.addForce(kDropForce);
    callLater("SceneReload", kReloadDelay);
    game.isGameOver = true;
    // A forbidden pancake disarms its whole stack: the falling saw meets nothing more there.
    SceneObject* stack = slice.parent();
    if (!stack || stack->name != "PancakeStack") return;
    for (auto& part : stack->children()) {
        part->tag = "Finish";
        part->need<platform::Collider>().setEnabled(false);
    }
}

void Knife::Win() {
    Store::setInt("Score", scoreCounter);
    controller().Win();
}

void Knife::SceneReload() {
    Store::setInt("Score", scoreCounter);
    controller().SceneReload();
}

void Knife::describe(platform::Describe<Knife>& d) {
    d.field("chainSawSfx", &Knife::chainSawSfx)
        .field("chainSawEnd", &Knife::chainSawEnd)
        .field("cuttingFx", &Knife::cuttingFx)
        .field("Coin", &Knife::Coin)
        .field("score", &Knife::score)
        .field("pancake", &Knife::pancake)
        .field("coin", &Knife::coin)
        .field("kiwi", &Knife::kiwi);
    // callLater names these two as strings, so the names here must match them.
    d.op("Win", &Knife::Win).op("SceneReload", &Knife::SceneReload);
}

} // namespace games
