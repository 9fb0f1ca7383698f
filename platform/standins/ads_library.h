// Stand-in for the advertisement mediation library: consent, initialisation,
// interstitials, rewarded videos and banners. Nothing is shown; every call is
// written to the trace (kind "ad") and the state the game reads back is kept:
// whether consent was recorded, whether a banner is on screen. A rewarded
// video's outcome is set by the test or the script and delivered to the
// caller's callback in a later frame, never inside the request call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace platform {

// The networks the library mediates between. `Partner` is the library's
// network other than AdMob and Chartboost.
enum class AdNetwork { Admob, Chartboost, Partner };

enum class BannerPosition { Top, Bottom };

// What the player does with the next rewarded videos.
enum class RewardedOutcome { Watched, Skipped, Never };

std::string_view networkName(AdNetwork n);
std::string_view outcomeName(RewardedOutcome o);
// "watched", "skipped" or "never"; nullopt for anything else.
std::optional<RewardedOutcome> parseRewardedOutcome(std::string_view word);

class AdsLibrary : public Service {
  public:
    // Receives true when the video was watched to the end.
    using RewardedCallback = std::function<void(bool watched)>;

    // The current engine's library.
    static AdsLibrary& get();
    // Sets the outcome of the rewarded videos asked for from now on (default: watched).
    static void setRewardedOutcome(RewardedOutcome outcome);

    // Consent: unrecorded until the game (or a test) records it.
    bool consentRecorded() const { return consent_.has_value(); }
    void setUserConsent(bool granted);
    // "unrecorded", "granted" or "denied".
    std::string_view consentState() const;

    void initialize();
    bool initialized() const { return initialized_; }

    // Interstitials, in the library's own order of networks or from one network.
    void showInterstitial();
    void showInterstitial(AdNetwork network);

    // Rewarded videos; `owner` is the component the callback belongs to: when
    // it is gone by the time the outcome arrives, the callback is dropped.
    void showRewardedVideo(Component& owner, RewardedCallback done);
    void showRewardedVideo(AdNetwork network, Component& owner, RewardedCallback done);
    RewardedOutcome rewardedOutcome() const { return outcome_; }
    int pendingRewarded() const { return static_cast<int>(pending_.size()); }

    // Banners (smart size).
    void showBanner(BannerPosition position);
    void hideBanner();
    bool isBannerOnScreen() const { return bannerOnScreen_; }

    // Delivers the outcomes of videos asked for in earlier frames.
    void onInput() override;

  private:
    struct Pending {
        Handle<Component> owner;
        RewardedCallback done;
        bool watched;
        long frame;
    };
    void requestRewarded(std::string_view from, Component& owner, RewardedCallback done);

    std::optional<bool> consent_;
    bool initialized_ = false;
    bool bannerOnScreen_ = false;
    RewardedOutcome outcome_ = RewardedOutcome::Watched;
    std::vector<Pending> pending_;
};

} // namespace platform
