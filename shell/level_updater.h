// The level label: at start it shows "Level : " and the value of the integer
// key named by `prefabName`, or 1 when the key holds 0.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/text_label.h"

namespace shell {

class LevelUpdater : public platform::Component {
  public:
    std::string prefabName;

    void onStart() override;

    static void describe(platform::Describe<LevelUpdater>& d);

  private:
    platform::Handle<platform::TextLabel> levelText;
};

} // namespace shell
