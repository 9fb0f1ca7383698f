// Plain promotion buttons: one opens the store page of a sibling game named
// by `GamesName`, the other a fixed address. The addresses are scene settings.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/registry.h"

namespace shell {

enum class GamesName { Brivelle = 0, Tamsorow = 1, Quondra = 2, Hollimare = 3, Zestrun = 4, Parvoline = 5 };

class ADsLinks : public platform::Component {
  public:
    GamesName AdsLinkName = GamesName::Brivelle;
    // The store page of each `GamesName` game, in the enumeration's order.
    platform::List<std::string> gamePages;

    // A value outside the enumeration opens nothing.
    void OpenLinkAds();

    static void describe(platform::Describe<ADsLinks>& d);
};

class adsLink : public platform::Component {
  public:
    std::string urlgame;

    // Opens `urlgame`; the argument is not used.
    void click_ad(std::string urlname);

    static void describe(platform::Describe<adsLink>& d);
};

} // namespace shell
