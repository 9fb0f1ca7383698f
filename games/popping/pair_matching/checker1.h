// The parking trigger behind the zone: a free object (tagged "obj") that
// enters it is put at the parking place, let go of by the controller's drag
// and held there, kinematic without gravity, until it leaves the trigger.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class CollectObjects;

class checker1 : public platform::Component {
  public:
    platform::Handle<CollectObjects> level;

    void onEnterTrigger(platform::Collider& other) override;
    void onLeaveTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<checker1>& d);
};

} // namespace games
