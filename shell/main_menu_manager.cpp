/*
 * Turns the menu's two button presses into a scene load and a browser call, with no state besides
 * the page address.
 */
#include "shell/main_menu_manager.h"

#include "platform/fields.h"
#include "platform/standins/browser.h"

namespace shell {

void MainMenuManager::OnClickBtnPlay() {
    platform::loadScene("selectionscreen");
}

void MainMenuManager::OnClickBtnPrivacyPolicy() {
    platform::Browser::openUrl(privacyPolicyUrl);
}

// The handlers are registered by string, so a name changed here must also change wherever it is
// referred to.
void MainMenuManager::describe(platform::Describe<MainMenuManager>& d) {
    d.field("privacyPolicyUrl", &MainMenuManager::privacyPolicyUrl)
        .op("OnClickBtnPlay", &MainMenuManager::OnClickBtnPlay)
        .op("OnClickBtnPrivacyPolicy", &MainMenuManager::OnClickBtnPrivacyPolicy);
}

} // namespace shell
