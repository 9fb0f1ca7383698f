// A button that unlocks something once: it asks for a rewarded video and,
// when the video was watched to the end, records "Watched" under its key,
// hides itself and optionally loads a scene. Its waiting indicator is shown
// while the video is asked for and hidden again when the outcome arrives.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class RewardedVideoAdsSingle : public platform::Component {
  public:
    std::string rewardUniqID;
    bool IsNavigateToNextscene = false;
    std::string sceneName;
    platform::Handle<platform::SceneObject> loading;

    void onStart() override;
    void ShowRewardeVideo();
    // The rewarded video's outcome: true when it was watched to the end.
    void CompleteMethod(bool result);

    static void describe(platform::Describe<RewardedVideoAdsSingle>& d);
};

} // namespace shell
