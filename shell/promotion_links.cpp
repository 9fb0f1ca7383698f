/*
 * Holds two independent buttons that both end in a browser call: ADsLinks picks its address from a
 * list by enumeration value, while adsLink carries its own.
 */
#include "shell/promotion_links.h"

#include "platform/fields.h"
#include "platform/standins/browser.h"

namespace shell {

void ADsLinks::OpenLinkAds() {
    int game = static_cast<int>(AdsLinkName);
    // The field can hold a number that names no enumerator; 6, for example, returns here before it
    // is used as an index.
    if (game < 0 || game > static_cast<int>(GamesName::Parvoline)) return;
    platform::Browser::openUrl(gamePages[game]);
}

void ADsLinks::describe(platform::Describe<ADsLinks>& d) {
    d.field("AdsLinkName", &ADsLinks::AdsLinkName)
        .field("gamePages", &ADsLinks::gamePages)
        .op("OpenLinkAds", &ADsLinks::OpenLinkAds);
}

void adsLink::click_ad(std::string) {
    platform::Browser::openUrl(urlgame);
}

void adsLink::describe(platform::Describe<adsLink>& d) {
    d.field("urlgame", &adsLink::urlgame).op("click_ad", &adsLink::click_ad);
}

} // namespace shell
