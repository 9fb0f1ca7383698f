/*
 * Runs the opening scroll and answers the tiles' presses. On a press, control passes from
 * OnClickLoadScene to a fresh copy of the overlay, whose FadeLodingScreenDottedBar is given the
 * scene name and does the loading itself. The scroll lives in onFrame and is not started again
 * once isAutoScroll is cleared.
 */
#include "shell/selection_scene_manager.h"

#include "platform/fields.h"
#include "platform/standins/browser.h"
#include "shell/fade_loding_screen_dotted_bar.h"
#include "shell/vibration_manager.h"

namespace shell {

using platform::Store;

void SelectionSceneManager::onStart() {
    // Written at each start, so a choice made earlier does not survive a return to this screen.
    Store::setString("camname", "blue");
    Store::setString("obj", "blue");
}

void SelectionSceneManager::onFrame() {
    // A one-time scroll counted in frames: 0.01 a frame until below 0.1, then to the top.
    if (!isAutoScroll || !(scrollbar->value() > 0)) return;
    // From 1 this takes about 90 frames, so its length in seconds depends on the frame rate.
    scrollbar->setValue(scrollbar->value() - 0.01f);
    if (static_cast<double>(scrollbar->value()) < 0.1) {
        scrollbar->setValue(1);
        isAutoScroll = false;
    }
}

void SelectionSceneManager::OnClickLoadScene(std::string sceneName) {
    VibrationManager::Instance().SelectionVibration();
    platform::SceneObject* stored = platform::loadTemplate("LoadingCanvas/LoadingCanvas");
    // Without the template the press ends after the vibration and no scene is loaded.
    if (!stored) return;
    platform::SceneObject& overlay = platform::copy(*stored);
    // Set on the copy, which leaves the stored template unchanged for the next press.
    overlay.need<FadeLodingScreenDottedBar>().sceneName = std::move(sceneName);
}

void SelectionSceneManager::OnClickLoadAd(std::string adLink) {
    platform::Browser::openUrl(adLink);
}

void SelectionSceneManager::describe(platform::Describe<SelectionSceneManager>& d) {
    d.field("scrollbar", &SelectionSceneManager::scrollbar)
        .op("OnClickLoadScene", &SelectionSceneManager::OnClickLoadScene)
        .op("OnClickLoadAd", &SelectionSceneManager::OnClickLoadAd);
}

} // namespace shell
