// The match-head path. The burning match's head (a trigger collider) touches
// a stick once: the head goes off and leaves an invisible sphere on the
// stick that grows to 25 times its size in 1.8 s and then goes off; every
// stick the sphere reaches lights its fire and, if reached within 0.9 s of
// the sphere's making, burns through its own stages (MatchStickManager).
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MatchCollsion : public platform::Component {
  public:
    void onEnterTrigger(platform::Collider& other) override;
    static void describe(platform::Describe<MatchCollsion>& d);
};

// Added to the growing sphere: lights each stick it reaches and hosts the
// stick's wait, which ends when the sphere goes off.
class SphareCollision : public platform::Component {
  public:
    void onEnterTrigger(platform::Collider& other) override;
    static void describe(platform::Describe<SphareCollision>& d);
};

} // namespace games
