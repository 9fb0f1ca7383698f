/*
 * Moves a stored counter on and turns it into the tile or picture to show. AdsShuffling lets the
 * counter grow and takes the remainder at start, while the local shufflers store the wrapped index
 * itself at creation. numberAD ties a picture to its link: LoadAD sets it and ClickADs reads it,
 * so AdsImages and linksAndroid must keep the same order.
 */
#include "shell/promotion_shufflers.h"

#include "platform/fields.h"
#include "platform/standins/browser.h"
#include "platform/ui/image.h"
#include "shell/level_keys.h"

namespace shell {

using platform::Store;

void AdsShuffling::onStart() {
    childAds.clear();
    for (int i = 0; i < object().childCount(); ++i)
        childAds.push_back(object().child(i).handle());
    // Raised before the empty test, so a visit without tiles counts too.
    int number = raiseKey("AdsNumber");
    if (childAds.empty()) return;
    // With 4 tiles, a counter raised to 6 picks index 2, the third tile.
    int shown = pickIndex(number, childAds.count(), "the promotion tiles");
    childAds[shown]->setActive(true);
}

void AdsShuffling::ClickOnAds(int num) {
    if (num < 1 || num > 5) return;
    platform::Browser::openUrl(storePages[num - 1]);
}

void AdsShuffling::describe(platform::Describe<AdsShuffling>& d) {
    d.field("storePages", &AdsShuffling::storePages).op("ClickOnAds", &AdsShuffling::ClickOnAds);
}

void LocalAdsShufflerBase::onCreate() {
    // count belongs to the instance, so a repeated onCreate does not move the key on twice.
    if (count != 0) return;
    LoadAD();
    ++count;
}

void LocalAdsShufflerBase::LoadAD() {
    // With 3 pictures, a stored 1 leads to 2, and a stored 2 or 7 leads to 0.
    int next = nextInCycle(Store::getInt(key_), AdsImages.count(), "AdsImages");
    Store::setInt(key_, next);
    if (logs_) platform::logLine("value is " + std::to_string(next));
    numberAD = next;
    object().need<platform::Image>().sprite = AdsImages[numberAD];
}

void LocalAdsShufflerBase::ClickADs() {
    platform::Browser::openUrl(linksAndroid[numberAD]);
}

namespace {
template <class T> void describeLocalShuffler(platform::Describe<T>& d) {
    d.field("AdsImages", &T::AdsImages)
        .field("linksAndroid", &T::linksAndroid)
        .op("ClickADs", static_cast<void (T::*)()>(&T::ClickADs));
}
} // namespace

void LocalAdsShuffler::describe(platform::Describe<LocalAdsShuffler>& d) {
    describeLocalShuffler(d);
}

void LocalAdsShuffler2::describe(platform::Describe<LocalAdsShuffler2>& d) {
    describeLocalShuffler(d);
}

} // namespace shell
