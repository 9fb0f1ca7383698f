// The main menu: Play leads to the selection screen; the privacy button
// opens the privacy-policy page, whose address is a scene setting.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class MainMenuManager : public platform::Component {
  public:
    std::string privacyPolicyUrl;

    void OnClickBtnPlay();
    void OnClickBtnPrivacyPolicy();

    static void describe(platform::Describe<MainMenuManager>& d);
};

} // namespace shell
