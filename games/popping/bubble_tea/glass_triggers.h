// The helpers on the glass: the floor that tells the controller of each tea
// hit, and the two triggers inside that settle the balls.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

// On the object the tea particles hit: each step with a hit sends the
// receiver the named message ("GrowTea").
class GrassTrigger : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> receiverObject;
    std::string MethodNameToCall;

    void onParticleHit(platform::SceneObject& other) override;
    void onParticleTrigger(platform::SceneObject& other) override;

    static void describe(platform::Describe<GrassTrigger>& d);
};

// Every physics step while a collider stays inside: its object goes to layer
// "Default" and its body's drag to 3.
class ChangeLayerOnTrigger : public platform::Component {
  public:
    void onInsideTrigger(platform::Collider& other) override;
    static void describe(platform::Describe<ChangeLayerOnTrigger>& d);
};

// A collider that enters is re-parented under this object, keeping its world place.
class ParentChange : public platform::Component {
  public:
    void onEnterTrigger(platform::Collider& other) override;
    static void describe(platform::Describe<ParentChange>& d);
};

} // namespace games
