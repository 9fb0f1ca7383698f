// The popcorn cob game's controller: the level and variant counters, the
// kernels' set-up for the level's variant, the husk's peel counts, the start
// of the popping phase, the win, and the end screen's reward and decline
// buttons that move the game on to the next cob.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/animator.h"
#include "platform/render/material.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Material;
using platform::Routine;
using platform::SceneObject;

class CornManager : public platform::Component {
  public:
    Handle<SceneObject> popcornParent;
    Handle<SceneObject> corn;
    List<Handle<SceneObject>> smallLeafs;
    List<Handle<SceneObject>> longLeafs;
    Handle<SceneObject> TimerGO;
    Handle<SceneObject> gestureInput;
    Handle<SceneObject> endingPanel;
    Handle<SceneObject> endingParticles;
    List<Material*> redMaterials;
    List<Material*> lightYellowMaterials;
    List<Material*> pinkMaterials;
    List<Material*> greenMaterials;
    List<Material*> metal1Materials;
    List<Material*> metal2Materials;
    List<Material*> metal3Materials;
    List<Material*> metal4Materials;
    Handle<platform::TextLabel> uiLevelText;
    int totalClicable = 0;
    int cornType = 0;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    // Variant set-ups, run on the shuffled kernels at start.
    void CreateRed();
    void CreateLightYellow();
    void CreatePink();
    void CreateGreen();
    void CreateMatel1();
    void CreateMatel2();
    void CreateMatel3();
    void CreateMatel4();

    // Reached through the named messages of the husk leaves.
    void SmallPealingCompleted();
    void LongPealingCompleted();
    Routine co_LongPealingCompleted();

    // The win, called by the kernel picker when the count reaches 0.
    void ShowWinningPanel();

    // Bound to buttons.
    void OnClickBtnX3();
    void OnClickBtnNoThanks();
    void OnClickSkip();
    void ReplyScene();
    void OnClickBtnReply();
    void OnGameOver();

    // The rewarded video's completion: `result` is whether it was watched to the end.
    void LoadScene(bool result);
    // The move-on routine: the next variant, then the scene again.
    Routine LoadScene();

    // The true-random client's reports.
    void onGenerateIntegerStart(int id);
    void onGenerateIntegerFinished(const std::vector<int>& list, int id);

    // Read-only views of the private state.
    const std::vector<Handle<platform::Animator>>& kernelAnimators() const { return children; }
    const std::vector<Handle<SceneObject>>& kernels() const { return localChildren; }
    int smallPealed() const { return smallPealingIndex; }
    const std::vector<int>& randomIntegers() const { return randomEnemyIndexes; }
    bool movingOn() const { return movingOn_; }

    static void describe(platform::Describe<CornManager>& d);

  private:
    void setUpKernels(const List<Material*>& materials, bool flipbook, const std::string& kernelName);
    void startMoveOn();

    std::vector<Handle<platform::Animator>> children;
    std::vector<Handle<SceneObject>> localChildren;
    int smallPealingIndex = 0;
    int longPealingIndex = 0;
    std::vector<int> randomEnemyIndexes;
    // Set by the first move-on request: later ones (a second tap, a reward
    // beside a tap) start no second move-on.
    bool movingOn_ = false;
};

} // namespace games
