// The ads facade: one object for the run, made in the first scene and kept
// across scene loads. It initialises the ads library, shows the banner, sums
// frame time since the last interstitial and offers the plain request, the
// gated request (at most one interstitial per 60 s, alternating between two
// networks by the persistent "AdsCount"), single-network requests and
// rewarded videos.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class AdsHandler : public platform::Component {
  public:
    // The kept facade; when none exists, an inert facade whose requests do nothing.
    static AdsHandler& Instance();
    // Frame time since launch or the last passing request, in seconds.
    static float timeStore;

    bool isBannerOnTop = false;
    bool isBannerShow = false;

    void ShowIntestitial();
    void ShowShufflePartnerAdmob();
    void ShowIntestitialAterTime(float time);
    void ShowIntestitialADmob();
    void ShowIntestitialPartner();
    void ShowIntestitialChartboost();
    void ShowRewardedVideoAdmob();
    void ShowRewardedVideo();
    void CloseMethod(bool result);
    void ShowBanner();
    void RemoveBanner();

    void onCreate() override;
    void onFrame() override;

    static void describe(platform::Describe<AdsHandler>& d);

  private:
    // A facade that stands for an absent one.
    bool absent() const { return absent_; }
    bool absent_ = false;
    static platform::Handle<AdsHandler> instance;
};

} // namespace shell
