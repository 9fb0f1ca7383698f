/*
 * Spreads the unlock over two calls: ShowRewardeVideo makes the request, and CompleteMethod,
 * reached through the callback, finishes it. The stored mark links one visit to the next, since
 * onStart reads what CompleteMethod wrote.
 */
#include "shell/rewarded_video_ads_single.h"

#include "platform/fields.h"
#include "platform/standins/ads_library.h"

namespace shell {

using platform::Store;

void RewardedVideoAdsSingle::onStart() {
    // With an empty rewardUniqID the store is not consulted, so the button is not hidden at start.
    if (!rewardUniqID.empty() && Store::getString(rewardUniqID) == "Watched") object().setActive(false);
}

void RewardedVideoAdsSingle::ShowRewardeVideo() {
    platform::AdsLibrary::get().showRewardedVideo(*this, [this](bool r) { CompleteMethod(r); });
    loading->setActive(true);
}

void RewardedVideoAdsSingle::CompleteMethod(bool result) {
    // Done before the result is tested, so that an unfinished video clears the indicator as well.
    if (loading) loading->setActive(false);
    if (!result) return;
    // Recorded before the object is switched off and the scene may be left.
    Store::setString(rewardUniqID, "Watched");
    object().setActive(false);
    if (IsNavigateToNextscene) platform::loadScene(sceneName);
}

void RewardedVideoAdsSingle::describe(platform::Describe<RewardedVideoAdsSingle>& d) {
    d.field("rewardUniqID", &RewardedVideoAdsSingle::rewardUniqID)
        .field("IsNavigateToNextscene", &RewardedVideoAdsSingle::IsNavigateToNextscene)
        .field("sceneName", &RewardedVideoAdsSingle::sceneName)
        .field("loading", &RewardedVideoAdsSingle::loading)
        .op("ShowRewardeVideo", &RewardedVideoAdsSingle::ShowRewardeVideo)
        .op("CompleteMethod", &RewardedVideoAdsSingle::CompleteMethod);
}

} // namespace shell
