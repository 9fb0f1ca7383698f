// Keeps its object's local position inside a box of per-axis limits, every
// frame while it is enabled.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace shell {

class ObjectLimitRoller : public platform::Component {
  public:
    float minX = 0, maxX = 1;
    float minY = 0, maxY = 1;
    float minZ = 0, maxZ = 1;

    void onFrame() override;

    static void describe(platform::Describe<ObjectLimitRoller>& d);
};

} // namespace shell
