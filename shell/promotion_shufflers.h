// Promotion tiles that rotate from one visit to the next by a counter in the
// persistent store: `AdsShuffling` shows one of its child tiles, the local
// shufflers show one picture of a list and open the matching link.
// `AdsShuffling` and `LocalAdsShuffler` share the key "AdsNumber" under two
// different rules; `LocalAdsShuffler2` has "AdsNumber2" to itself.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/registry.h"
#include "platform/render/sprite.h"

namespace shell {

class AdsShuffling : public platform::Component {
  public:
    platform::List<platform::Handle<platform::SceneObject>> childAds;
    // The pages that `ClickOnAds` opens for the numbers 1 to 5, in order.
    platform::List<std::string> storePages;

    void onStart() override;
    // Any number outside 1 to 5 opens nothing.
    void ClickOnAds(int num);

    static void describe(platform::Describe<AdsShuffling>& d);
};

class LocalAdsShufflerBase : public platform::Component {
  public:
    platform::List<platform::Sprite*> AdsImages;
    platform::List<std::string> linksAndroid;

    void onCreate() override;
    void ClickADs();

  protected:
    LocalAdsShufflerBase(const char* key, bool logs) : key_(key), logs_(logs) {}
    void LoadAD();
    int numberAD = 0;
    int count = 0;

  private:
    const char* key_;
    bool logs_;
};

class LocalAdsShuffler : public LocalAdsShufflerBase {
  public:
    LocalAdsShuffler() : LocalAdsShufflerBase("AdsNumber", true) {}
    static void describe(platform::Describe<LocalAdsShuffler>& d);
};

class LocalAdsShuffler2 : public LocalAdsShufflerBase {
  public:
    LocalAdsShuffler2() : LocalAdsShufflerBase("AdsNumber2", false) {}
    static void describe(platform::Describe<LocalAdsShuffler2>& d);
};

} // namespace shell
