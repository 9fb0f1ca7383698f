/*
 * Sets up a play, then checks every frame whether it has ended. Other components change `count`,
 * `x`, `cut` and `Moves`; the frame method turns them into the juice share, the labels and the
 * choice of ending. Both endings go through the routine Complete, and `movechk` keeps an ending
 * from being started again on later frames. The end-screen buttons reload the scene, while a
 * granted reward resumes the same play.
 */
#include "games/breaking/fruit_juice/cutting.h"

#include <limits>
#include <string>

#include "platform/fields.h"
#include "platform/physics/particle_system.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_label.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"

namespace games {

using platform::Store;

namespace {

constexpr int kMoves = 20;
constexpr int kRewardMoves = 6;
constexpr float kJuicePerCut = 0.05f;
constexpr float kWinParticlesDelay = 0.5f;
constexpr float kWinScreenDelay = 2;
const char* const kScene = "Cuting";

} // namespace

void Cutting::onCreate() {
    int stored = Store::getInt("level");
    // A stored level past the layouts plays the first; the key stays as it is.
    levelnum = shell::pickIndex(stored >= levels.count() ? 0 : stored, levels.count(), "levels");
    // Everything is switched off first, so one layout and one hurdle are left showing whatever the
    // scene had active.
    for (auto& layout : levels)
        layout->setActive(false);
    for (auto& hurdle : hurdles)
        hurdle->setActive(false);
    hurdles[platform::Random::range(0, hurdles.count())]->setActive(true);
    levels[levelnum]->setActive(true);
    // Both material lists run parallel to `levels`: a new layout needs an entry at the same index
    // in each.
    Juicelayer->need<platform::MeshRenderer>().setMaterial(JuiceLayerMat[levelnum]);
    parti->need<platform::ParticleRenderer>().setMaterial(particles[levelnum]);
    splash->need<platform::ParticleRenderer>().setMaterial(particles[levelnum]);
}

void Cutting::onStart() {
    Moves = kMoves;
}

void Cutting::onFrame() {
    // Shares 0.05 among the splits: x = 4 gives 0.0125 a piece. Infinity stands for no split yet,
    // which juiceHeight tests for.
    chk = x == 0 ? std::numeric_limits<float>::infinity() : kJuicePerCut / static_cast<float>(x);
    MoveText->need<platform::TextLabel>().text = std::to_string(Moves);
    // Shows the stored key, not the layout index: with 5 layouts and a stored 7, layout 0 plays
    // under "Level:7".
    level->need<platform::TextLabel>().text = "Level:" + std::to_string(Store::getInt("level"));
    // `cut` holds the win back until a split has been made, so a `count` of 0 at the start ends
    // nothing.
    if (count <= 0 && !end && cut) {
        // Set before the routine starts, because Complete reads `end` to choose its branch.
        end = true;
        movechk = true;
        startRoutine("Complete");
    }
    if (Moves == 0 && !movechk) {
        startRoutine("Complete");
        movechk = true;
    }
}

// The win needs a move left as well as `end`; any other state takes the loss branch, which shows
// its screen without a delay.
Routine Cutting::Complete() {
    if (Moves > 0 && end) {
        co_await platform::seconds(kWinParticlesDelay);
        winparti->need<platform::ParticleSystem>().play();
        co_await platform::seconds(kWinScreenDelay);
        shell::EventManager::TriggerEvent("ShowMyScreen");
        MoveText->setActive(false);
    } else {
        shell::EventManager::TriggerEvent("ShowLostScreen");
        MoveText->setActive(false);
    }
}

void Cutting::Home() {
    platform::loadScene(kScene);
}

void Cutting::ReplayButtonFun() {
    platform::loadScene(kScene);
}

// The raise is written at once: the scene loads at the end of the frame and reads it.
void Cutting::NextButtonFun() {
    platform::loadScene(kScene);
    shell::raiseKey("level");
}

void Cutting::OnClickShowRewardedVideo() {}

void Cutting::RewardButtonFun(bool result) {
    if (!result) return;
    reward->setActive(false);
    Moves = kRewardMoves;
    MoveText->setActive(true);
    // Lets the loss fire again once the 6 granted moves are spent. The move label is turned back
    // on above because Complete hid it.
    movechk = false;
}

void Cutting::describe(platform::Describe<Cutting>& d) {
    d.field("levels", &Cutting::levels)
        .field("hurdles", &Cutting::hurdles)
        .field("Juicelayer", &Cutting::Juicelayer)
        .field("JuiceLayerMat", &Cutting::JuiceLayerMat)
        .field("parti", &Cutting::parti)
        .field("splash", &Cutting::splash)
        .field("particles", &Cutting::particles)
        .field("winparti", &Cutting::winparti)
        .field("MoveText", &Cutting::MoveText)
        .field("level", &Cutting::level)
        .field("reward", &Cutting::reward)
        .field("cuttingscript", &Cutting::cuttingscript)
        .field("b", &Cutting::b)
        .field("chk", &Cutting::chk)
        .field("count", &Cutting::count)
        .field("x", &Cutting::x)
        .field("Moves", &Cutting::Moves)
        .field("cut", &Cutting::cut);
    d.op("Home", &Cutting::Home)
        .op("ReplayButtonFun", &Cutting::ReplayButtonFun)
        .op("NextButtonFun", &Cutting::NextButtonFun)
        .op("OnClickShowRewardedVideo", &Cutting::OnClickShowRewardedVideo)
        .op("RewardButtonFun", &Cutting::RewardButtonFun);
    d.routine("Complete", &Cutting::Complete);
}

} // namespace games
