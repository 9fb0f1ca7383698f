/*
 * Passes ad requests to the ads library through one kept object. The first component created
 * claims the static handle and survives scene loads; callers reach it through Instance(). The
 * static timeStore grows each frame and gates the timed requests, which need more than 60 seconds
 * on it.
 */
#include "shell/ads_handler.h"

#include "platform/fields.h"
#include "platform/standins/ads_library.h"
#include "shell/level_keys.h"

namespace shell {

using platform::AdNetwork;
using platform::AdsLibrary;
using platform::Store;

float AdsHandler::timeStore = 0;
platform::Handle<AdsHandler> AdsHandler::instance;

AdsHandler& AdsHandler::Instance() {
    if (AdsHandler* kept = instance.get()) return *kept;
    // Made once, on the first call that finds no kept facade. Its requests stop at their absent()
    // check, so callers need no null test; a new request method needs that check too.
    static AdsHandler inert;
    inert.absent_ = true;
    return inert;
}

void AdsHandler::onCreate() {
    if (!instance) {
        instance = handleAs<AdsHandler>();
        object().keepAcrossLoads();
    } else {
        platform::destroy(object());
    }
    // Consent is the player's to give: where none was ever recorded it stays
    // unrecorded, and the library serves its non-personalised default.
    AdsLibrary& lib = AdsLibrary::get();
    lib.initialize();
    ShowBanner();
}

void AdsHandler::onFrame() {
    // Only the kept facade counts; a second live one would add the same frame's time twice.
    if (instance.get() == this) timeStore += platform::Time::delta();
}

void AdsHandler::ShowIntestitial() {
    if (absent()) return;
    // Reset on the request itself, whether or not an ad is then shown.
    timeStore = 0;
    AdsLibrary::get().showInterstitial();
}

void AdsHandler::ShowShufflePartnerAdmob() {
    if (absent()) return;
    // Exactly 60 still returns, and a refused call leaves both the time and "AdsCount" unchanged.
    if (timeStore <= 60) return;
    timeStore = 0;
    // The parity of the returned count picks the network: 4 asks Partner, 5 asks Admob.
    if (raiseKey("AdsCount") % 2 == 0) {
        platform::logLine("Partner ad");
        AdsLibrary::get().showInterstitial(AdNetwork::Partner);
    } else {
        platform::logLine("Admob ad");
        AdsLibrary::get().showInterstitial(AdNetwork::Admob);
    }
}

void AdsHandler::ShowIntestitialAterTime(float) {
    if (timeStore > 60) ShowIntestitial();
}

void AdsHandler::ShowIntestitialADmob() {
    // Does not touch timeStore, so this request neither waits for the gate nor restarts it.
    if (!absent()) AdsLibrary::get().showInterstitial(AdNetwork::Admob);
}

void AdsHandler::ShowIntestitialPartner() {
    if (!absent()) AdsLibrary::get().showInterstitial(AdNetwork::Partner);
}

void AdsHandler::ShowIntestitialChartboost() {
    if (!absent()) AdsLibrary::get().showInterstitial(AdNetwork::Chartboost);
}

void AdsHandler::ShowRewardedVideoAdmob() {
    if (absent()) return;
    AdsLibrary::get().showRewardedVideo(AdNetwork::Admob, *this, [this](bool r) { CloseMethod(r); });
}

void AdsHandler::ShowRewardedVideo() {
    if (absent()) return;
    AdsLibrary::get().showRewardedVideo(*this, [this](bool r) { CloseMethod(r); });
}

void AdsHandler::CloseMethod(bool) {}

void AdsHandler::ShowBanner() {
    if (absent() || !isBannerShow) return;
    AdsLibrary& lib = AdsLibrary::get();
    // A banner already on screen stays where it is, so changing isBannerOnTop and calling again
    // does not move it.
    if (lib.isBannerOnScreen()) return;
    lib.showBanner(isBannerOnTop ? platform::BannerPosition::Top : platform::BannerPosition::Bottom);
}

void AdsHandler::RemoveBanner() {
    if (!absent()) AdsLibrary::get().hideBanner();
}

void AdsHandler::describe(platform::Describe<AdsHandler>& d) {
    d.field("isBannerOnTop", &AdsHandler::isBannerOnTop)
        .field("isBannerShow", &AdsHandler::isBannerShow)
        .op("ShowIntestitial", &AdsHandler::ShowIntestitial)
        .op("ShowShufflePartnerAdmob", &AdsHandler::ShowShufflePartnerAdmob)
        .op("ShowIntestitialAterTime", &AdsHandler::ShowIntestitialAterTime)
        .op("ShowIntestitialADmob", &AdsHandler::ShowIntestitialADmob)
        .op("ShowIntestitialPartner", &AdsHandler::ShowIntestitialPartner)
        .op("ShowIntestitialChartboost", &AdsHandler::ShowIntestitialChartboost)
        .op("ShowRewardedVideoAdmob", &AdsHandler::ShowRewardedVideoAdmob)
        .op("ShowRewardedVideo", &AdsHandler::ShowRewardedVideo)
        .op("CloseMethod", &AdsHandler::CloseMethod)
        .op("ShowBanner", &AdsHandler::ShowBanner)
        .op("RemoveBanner", &AdsHandler::RemoveBanner);
}

} // namespace shell
