// The x stops of a food object: xpos[i] is the object's local x at which
// slice i lies under the knife. One entry per slice.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class localPoses : public platform::Component {
  public:
    platform::List<float> xpos;

    static void describe(platform::Describe<localPoses>& d);
};

} // namespace games
