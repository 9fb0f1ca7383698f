/*
 * Runs one cob from scene load to reload. onStart collects the kernels, paints and names them for
 * the stored variant and sets the count that RaycastCorn lowers. Peel messages are counted until
 * the last long leaf starts a routine that turns RaycastCorn on, and a count of zero leads to
 * ShowWinningPanel. Level and variant are kept in Store keys, which carry them over the reload to
 * the next cob. Routines are started by the strings registered in describe, so the two must match.
 */
#include "games/popping/popcorn/corn_manager.h"

#include <utility>

#include "games/popping/popcorn/corn_anim.h"
#include "games/popping/popcorn/raycast_corn.h"
#include "games/popping/popcorn/rotate_corn.h"
#include "platform/fields.h"
#include "platform/render/renderer.h"
#include "platform/standins/ads_library.h"
#include "platform/standins/true_random_client.h"
#include "platform/tween/tween.h"
#include "shell/ads_handler.h"
#include "shell/event_manager.h"
#include "shell/level_keys.h"
#include "shell/sound_managers.h"

namespace games {

using platform::Store;
using shell::SoundManagerCorn;

namespace {

constexpr int kKernels = 108;
constexpr int kVariants = 9;
constexpr int kSmallLeaves = 5;
constexpr int kLongLeaves = 6;

} // namespace

// The callbacks capture this, so onDisable has to remove both subscriptions.
void CornManager::onEnable() {
    auto& client = platform::TrueRandomClient::get();
    client.subscribeIntegerStart(*this, [this](int id) { onGenerateIntegerStart(id); });
    client.subscribeIntegerFinished(
        *this, [this](const std::vector<int>& list, int id) { onGenerateIntegerFinished(list, id); });
}

void CornManager::onDisable() {
    auto& client = platform::TrueRandomClient::get();
    client.unsubscribeIntegerStart(*this);
    client.unsubscribeIntegerFinished(*this);
    Store::setInt("LastPlayedScene", platform::activeScene().buildIndex());
}

void CornManager::onStart() {
    // A stored level of 0 becomes 1, so the label never shows level 0 on a first run.
    if (Store::getInt("CornLevel") == 0) Store::setInt("CornLevel", 1);
    uiLevelText->text = "Level : " + std::to_string(Store::getInt("CornLevel"));

    children.clear();
    localChildren.clear();
    // Both lists are filled in step, but only localChildren is shuffled below, so afterwards an
    // index need not mean the same kernel in each.
    for (platform::Animator* a : popcornParent->getAllInChildren<platform::Animator>()) {
        children.push_back(a->handleAs<platform::Animator>());
        a->setEnabled(false);
        localChildren.push_back(a->object().handle());
    }
    int count = static_cast<int>(localChildren.size());
    // Slot i swaps with a random slot from i to the end, so the slots before i stay settled.
    for (int i = 0; i < count; ++i)
        std::swap(localChildren[i], localChildren[platform::Random::range(i, count)]);

    // The count is the constant 108, not the size of localChildren; the two must agree for the win
    // to come with the last kernel.
    totalClicable = kKernels;
    cornType = shell::pickFromKey("CornType", kVariants, "the corn variants");
    // Nine variants share eight set-ups, since 0 and 8 both give the red one.
    switch (cornType) {
    case 0:
    case 8:
        CreateRed();
        break;
    case 1:
        CreateLightYellow();
        break;
    case 2:
        CreatePink();
        break;
    case 3:
        CreateGreen();
        break;
    case 4:
        CreateMatel1();
        break;
    case 5:
        CreateMatel2();
        break;
    case 6:
        CreateMatel3();
        break;
    case 7:
        CreateMatel4();
        break;
    default:
        break;
    }
}

// The list must hold at least one material, because the first is put on at once, flipbook or not.
// The name written here is what RaycastCorn compares to choose the effect, so a changed name has
// to be changed there too.
void CornManager::setUpKernels(const List<Material*>& materials, bool flipbook,
                               const std::string& kernelName) {
    for (auto& handle : localChildren) {
        SceneObject& kernel = *handle;
        // The animators that onStart disabled and listed in children are destroyed here, so that
        // list no longer leads to live components once a variant is set up.
        if (auto* animator = kernel.get<platform::Animator>()) platform::destroy(*animator);
        kernel.need<platform::MeshRenderer>().setMaterial(materials[0]);
        if (flipbook) kernel.need<CornAnim>().PlayMaterialAnimation(materials);
        kernel.name = kernelName;
    }
}

void CornManager::CreateRed() {
    setUpKernels(redMaterials, true, "RedCorn");
}
void CornManager::CreateLightYellow() {
    setUpKernels(lightYellowMaterials, true, "LightYellow");
}
void CornManager::CreatePink() {
    setUpKernels(pinkMaterials, true, "PinkCorn");
}
void CornManager::CreateGreen() {
    setUpKernels(greenMaterials, true, "GreenCorn");
}
void CornManager::CreateMatel1() {
    setUpKernels(metal1Materials, false, "Metal1Corn");
}
void CornManager::CreateMatel2() {
    setUpKernels(metal2Materials, false, "Metal2Corn");
}
void CornManager::CreateMatel3() {
    setUpKernels(metal3Materials, false, "Metal3Corn");
}
void CornManager::CreateMatel4() {
    setUpKernels(metal4Materials, false, "Metal4Corn");
}

void CornManager::SmallPealingCompleted() {
    // Testing for equality makes this act on the fifth call alone; a sixth would count to 6 and
    // return.
    if (++smallPealingIndex != kSmallLeaves) return;
    platform::logLine("Small Pealing Completed");
    for (auto& leaf : longLeafs)
        leaf->child(0).setActive(true);
}

void CornManager::LongPealingCompleted() {
    if (++longPealingIndex != kLongLeaves) return;
    platform::logLine("Long Pealing Completed");
    startRoutine("co_LongPealingCompleted");
}

Routine CornManager::co_LongPealingCompleted() {
    co_await platform::seconds(1);
    corn->need<RotateCorn>().setEnabled(false);
    object().need<RaycastCorn>().setEnabled(true);
    // Each 2 s loop adds another 20 degrees about y, so the cob turns at a steady 10 degrees a
    // second, a full turn in 36 s. The id is how the win and the game over find this tween to
    // pause it.
    platform::localRotateTo(*corn, {0, 20, 0}, 2)
        .relative()
        .ease(platform::Ease::Linear)
        .loops(-1, platform::LoopType::Incremental)
        .id("CornRotation");
}

void CornManager::ShowWinningPanel() {
    shell::raiseKey("CornLevel");
    shell::EventManager::TriggerEvent("ShowMyScreen");
    endingParticles->setActive(true);
    platform::pauseTweens("CornRotation");
    shell::raiseKey("CornType");
}

void CornManager::OnClickBtnX3() {
    platform::AdsLibrary::get().showRewardedVideo(*this, [this](bool result) { LoadScene(result); });
}

void CornManager::LoadScene(bool result) {
    // A video that was not finished changes nothing: movingOn_ stays false, so the decline button
    // still works.
    if (result) startMoveOn();
}

void CornManager::OnClickBtnNoThanks() {
    SoundManagerCorn& sounds = SoundManagerCorn::instance();
    sounds.PlaySingle(sounds.coins);
    // The interstitial depends on the stored level being even: 4 shows one, 5 does not.
    if (Store::getInt("CornLevel") % 2 == 0) shell::AdsHandler::Instance().ShowIntestitial();
    startMoveOn();
}

void CornManager::startMoveOn() {
    if (movingOn_) return;
    movingOn_ = true;
    // The string selects the registered routine, which is the overload without an argument, not
    // the one that takes the video's result.
    startRoutine("LoadScene");
}

Routine CornManager::LoadScene() {
    co_await platform::seconds(0.2f);
    // Raised before the load, so that onStart in the reloaded scene picks its variant from the new
    // value.
    shell::raiseKey("CornType");
    platform::loadScene(platform::activeScene().buildIndex());
}

void CornManager::OnClickSkip() {
    platform::loadScene("selectionscreen");
}

// Restarts the scene without touching the stored level or variant, and without going through the
// movingOn_ guard.
void CornManager::ReplyScene() {
    platform::loadScene(platform::activeScene().name());
}

void CornManager::OnClickBtnReply() {}

void CornManager::OnGameOver() {
    platform::logLine("Game Over");
    // With the picker off, a held pointer counts no more kernels, so no further hit can bring the
    // win up over the ending panel.
    object().need<RaycastCorn>().setEnabled(false);
    TimerGO->setActive(false);
    gestureInput->setActive(false);
    endingPanel->setActive(true);
    platform::pauseTweens("CornRotation");
}

void CornManager::onGenerateIntegerStart(int id) {
    platform::logLine("Start generating numbers: " + std::to_string(id));
}

void CornManager::onGenerateIntegerFinished(const std::vector<int>& list, int id) {
    randomEnemyIndexes = list;
    platform::logLine(std::to_string(randomEnemyIndexes.size()));
    for (int n : randomEnemyIndexes)
        platform::logLine(std::to_string(n));
}

// The cast in the last entry picks the LoadScene overload without an argument; a plain member
// pointer would be ambiguous.
void CornManager::describe(platform::Describe<CornManager>& d) {
    d.field("popcornParent", &CornManager::popcornParent)
        .field("corn", &CornManager::corn)
        .field("smallLeafs", &CornManager::smallLeafs)
        .field("longLeafs", &CornManager::longLeafs)
        .field("TimerGO", &CornManager::TimerGO)
        .field("gestureInput", &CornManager::gestureInput)
        .field("endingPanel", &CornManager::endingPanel)
        .field("endingParticles", &CornManager::endingParticles)
        .field("redMaterials", &CornManager::redMaterials)
        .field("lightYellowMaterials", &CornManager::lightYellowMaterials)
        .field("pinkMaterials", &CornManager::pinkMaterials)
        .field("greenMaterials", &CornManager::greenMaterials)
        .field("metal1Materials", &CornManager::metal1Materials)
        .field("metal2Materials", &CornManager::metal2Materials)
        .field("metal3Materials", &CornManager::metal3Materials)
        .field("metal4Materials", &CornManager::metal4Materials)
        .field("uiLevelText", &CornManager::uiLevelText)
        .op("SmallPealingCompleted", &CornManager::SmallPealingCompleted)
        .op("LongPealingCompleted", &CornManager::LongPealingCompleted)
        .op("ShowWinningPanel", &CornManager::ShowWinningPanel)
        .op("OnClickBtnX3", &CornManager::OnClickBtnX3)
        .op("OnClickBtnNoThanks", &CornManager::OnClickBtnNoThanks)
        .op("OnClickSkip", &CornManager::OnClickSkip)
        .op("ReplyScene", &CornManager::ReplyScene)
        .op("OnClickBtnReply", &CornManager::OnClickBtnReply)
        .op("OnGameOver", &CornManager::OnGameOver)
        .routine("co_LongPealingCompleted", &CornManager::co_LongPealingCompleted)
        .routine("LoadScene", static_cast<Routine (CornManager::*)()>(&CornManager::LoadScene));
}

} // namespace games
