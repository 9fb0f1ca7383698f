// Hides the banner while its object is enabled and brings it back, under the
// ads facade's own settings, when it is disabled.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class RemoevBannerOnAwake : public platform::Component {
  public:
    void onEnable() override;
    void onDisable() override;

    static void describe(platform::Describe<RemoevBannerOnAwake>& d);
};

} // namespace shell
