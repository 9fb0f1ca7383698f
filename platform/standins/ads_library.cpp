/*
 * Records advertisement calls in the trace and keeps the little state that can be read back. Only
 * rewarded videos span frames: requestRewarded queues the callback with its outcome and the
 * current frame, and onInput later takes out the due entries and runs them. Both showRewardedVideo
 * overloads share that path and differ only in the source name they trace.
 */
#include "platform/standins/ads_library.h"

namespace platform {

namespace {
void adLine(std::string_view text) {
    traceLine("ad", text);
}
} // namespace

std::string_view networkName(AdNetwork n) {
    switch (n) {
    case AdNetwork::Admob:
        return "admob";
    case AdNetwork::Chartboost:
        return "chartboost";
    case AdNetwork::Partner:
        return "partner";
    }
    return "unknown";
}

std::string_view outcomeName(RewardedOutcome o) {
    switch (o) {
    case RewardedOutcome::Watched:
        return "watched";
    case RewardedOutcome::Skipped:
        return "skipped";
    case RewardedOutcome::Never:
        return "never";
    }
    return "unknown";
}

std::optional<RewardedOutcome> parseRewardedOutcome(std::string_view word) {
    // Compares against outcomeName, so the two directions cannot drift apart, and its fallback
    // "unknown" is not accepted as a word.
    for (auto o : {RewardedOutcome::Watched, RewardedOutcome::Skipped, RewardedOutcome::Never})
        if (word == outcomeName(o)) return o;
    return std::nullopt;
}

AdsLibrary& AdsLibrary::get() {
    return Engine::current().service<AdsLibrary>();
}

void AdsLibrary::setRewardedOutcome(RewardedOutcome outcome) {
    AdsLibrary& lib = get();
    lib.outcome_ = outcome;
    adLine("rewarded outcome " + std::string(outcomeName(outcome)));
}

void AdsLibrary::setUserConsent(bool granted) {
    consent_ = granted;
    adLine("consent " + std::string(consentState()));
}

std::string_view AdsLibrary::consentState() const {
    // An empty optional means nobody has answered yet, which is kept apart from a refusal.
    if (!consent_) return "unrecorded";
    return *consent_ ? "granted" : "denied";
}

void AdsLibrary::initialize() {
    initialized_ = true;
    adLine("initialise consent " + std::string(consentState()));
}

void AdsLibrary::showInterstitial() {
    adLine("interstitial mediation");
}

void AdsLibrary::showInterstitial(AdNetwork network) {
    adLine("interstitial " + std::string(networkName(network)));
}

void AdsLibrary::showRewardedVideo(Component& owner, RewardedCallback done) {
    requestRewarded("mediation", owner, std::move(done));
}

void AdsLibrary::showRewardedVideo(AdNetwork network, Component& owner, RewardedCallback done) {
    requestRewarded(networkName(network), owner, std::move(done));
}

void AdsLibrary::requestRewarded(std::string_view from, Component& owner, RewardedCallback done) {
    adLine("rewarded " + std::string(from));
    // The request is still traced, but nothing is queued, so pendingRewarded does not count it.
    if (outcome_ == RewardedOutcome::Never) return; // the library never answers
    // The outcome is fixed now: a later setRewardedOutcome leaves queued videos as they are. With
    // Never gone, false can only mean skipped.
    pending_.push_back({owner.handle(), std::move(done), outcome_ == RewardedOutcome::Watched,
                        Engine::current().clock().frame});
}

void AdsLibrary::showBanner(BannerPosition position) {
    bannerOnScreen_ = true;
    adLine(position == BannerPosition::Top ? "banner show top" : "banner show bottom");
}

void AdsLibrary::hideBanner() {
    bannerOnScreen_ = false;
    adLine("banner hide");
}

void AdsLibrary::onInput() {
    Engine& engine = Engine::current();
    long now = engine.clock().frame;
    // Due entries leave pending_ before any callback runs, since a callback may ask for another
    // video and so grow the list being walked.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A video asked for in frame 10 is passed over during frame 10 and delivered from frame 11
        // on.
        if (it->frame < now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) {
        Component* owner = p.owner.get();
        // Checked just before each delivery, so an owner that an earlier callback in this loop
        // marked for destruction is skipped as well.
        if (!owner || owner->object().destroyRequested()) {
            adLine("rewarded result dropped: its receiver is gone");
            continue;
        }
        adLine(p.watched ? "rewarded result watched" : "rewarded result skipped");
        engine.guard(owner, "rewarded callback", [&] { p.done(p.watched); });
    }
}

} // namespace platform
