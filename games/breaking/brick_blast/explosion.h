// The cannonball: its first contact with anything but a "Respawn" object
// throws every body around it, plays the blast, ends the ball and tells the
// controller ("ShowFinalScreen").
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class Explosion : public platform::Component {
  public:
    float radius = 0.01f;
    float power = 5;

    void onContactEnter(const platform::Contact& contact) override;

    static void describe(platform::Describe<Explosion>& d);
};

} // namespace games
