/*
 * Lights ten dots a quarter of a second apart, asking for a gated ad and loading the next scene on
 * the way.
 */
#include "shell/fade_loding_screen_dotted_bar.h"

#include "platform/fields.h"
#include "shell/ads_handler.h"

namespace shell {

void FadeLodingScreenDottedBar::onStart() {
    startRoutine("ShowAD");
}

platform::Routine FadeLodingScreenDottedBar::ShowAD() {
    for (int dot = 0; dot < 10; ++dot) {
        // The loop takes children 0 to 9, so the parent needs ten.
        DottedBarParent->child(dot).setActive(true);
        if (dot == 5) AdsHandler::Instance().ShowShufflePartnerAdmob();
        // Reached after nine waits, about 2.25 s in; an empty sceneName loads nothing.
        if (dot == 9 && !sceneName.empty()) platform::loadScene(sceneName);
        co_await platform::seconds(0.25f);
    }
}

platform::Routine FadeLodingScreenDottedBar::co_Update() {
    co_await platform::seconds(2);
}

void FadeLodingScreenDottedBar::describe(platform::Describe<FadeLodingScreenDottedBar>& d) {
    describeLoadingScreen(d);
    d.field("DottedBarParent", &FadeLodingScreenDottedBar::DottedBarParent)
        .routine("ShowAD", &FadeLodingScreenDottedBar::ShowAD)
        .routine("co_Update", &FadeLodingScreenDottedBar::co_Update);
}

} // namespace shell
