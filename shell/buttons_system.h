// The end panels' replay and home buttons.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class ButtonsSystem : public platform::Component {
  public:
    // Reloads the active scene by its build index.
    void Replay();
    // Loads the selection screen.
    void Home();

    static void describe(platform::Describe<ButtonsSystem>& d);
};

} // namespace shell
