// A trigger past the end of the red-chilli belt: a good or spoiled item that
// enters it falls under gravity.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class RigidBodyActive : public platform::Component {
  public:
    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<RigidBodyActive>& d);
};

} // namespace games
