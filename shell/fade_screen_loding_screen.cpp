/*
 * Works as a two-step machine driven by the frame callback. isStep tells which half is under way
 * and isFilling gates both: onStart opens the gate, onFrame closes it at the pause, and the
 * co_Update routine opens it again so that onFrame can go on to the scene load.
 */
#include "shell/fade_screen_loding_screen.h"

#include "platform/fields.h"
#include "platform/ui/image.h"
#include "shell/ads_handler.h"
#include "shell/level_keys.h"

namespace shell {

using platform::logLine;
using platform::Store;

void FadeScreenLodingScreen::onStart() {
    isFilling = true;
    logLine(fillbar->name);
    speed = 0.4f;
    bar = fillbar->need<platform::Image>().handleAs<platform::Image>();
}

void FadeScreenLodingScreen::onFrame() {
    if (!isFilling) return;
    logLine("0");
    bar->setFillAmount(bar->fillAmount() + speed * platform::Time::delta());
    if (isStep == 0) {
        logLine("1");
        // From an empty bar, 0.7 / 0.4 puts this point at about 1.75 s.
        if (bar->fillAmount() > 0.7f) {
            logLine("2");
            isFilling = false;
            // The test sees the raised value: a stored 3 becomes 4 and asks, a stored 4 becomes 5
            // and does not.
            if (raiseKey("adsVal") % 2 == 0) AdsHandler::Instance().ShowShufflePartnerAdmob();
            logLine("ShowIntersicial");
            startRoutine("co_Update");
            // Leaving step 0 keeps the key from being raised again when filling resumes.
            isStep = 1;
        }
    } else if (isStep == 1) {
        // Asked again every frame until the new scene replaces this one.
        if (bar->fillAmount() > 0.7f && !sceneName.empty()) platform::loadScene(sceneName);
    }
}

platform::Routine FadeScreenLodingScreen::co_Update() {
    co_await platform::seconds(2);
    isFilling = true;
}

void FadeScreenLodingScreen::describe(platform::Describe<FadeScreenLodingScreen>& d) {
    describeLoadingScreen(d);
    d.field("fillbar", &FadeScreenLodingScreen::fillbar)
        .field("speed", &FadeScreenLodingScreen::speed)
        .routine("co_Update", &FadeScreenLodingScreen::co_Update);
}

} // namespace shell
