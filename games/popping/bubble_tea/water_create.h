// The boba dropper and the swell. While the boba phase is open each 0.2 s of
// holding (counted in frame time) drops one ball from above the glass; at the
// limit the water pours (DealyForNextAction) and the swell phase opens, in
// which each held frame grows every ball by 0.004 until `maxBubbleSize`.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

class WaterCreate : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> instanceModle;
    bool isNumberLimits = false;
    int maxNumbers = 0;
    bool isMaterialChange = false;
    platform::Material* waterMaterial = nullptr;
    float scaleSize = 1;
    float maxBubbleSize = 1;
    platform::Handle<platform::SceneObject> Hint;
    platform::Handle<platform::ParticleSystem> waterParticle;

    void onStart() override;
    void onFrame() override;

    // Drops one ball.
    void CreateInstance();
    // Started at the ball limit: the water pours, then the swell opens.
    platform::Routine DealyForNextAction();

    // Read-only views of the private state.
    int dropped() const { return numbercount; }
    float ballScale() const { return scaleUpValue; }
    bool pressed() const { return isPressBubbleScale; }
    const std::vector<platform::Handle<platform::SceneObject>>& balls() const { return bobaBalls; }

    static void describe(platform::Describe<WaterCreate>& d);

  private:
    void bobaStep();
    void swellStep();
    void atLimit();

    float instime = 0;
    float scaleUpValue = 1;
    bool isPressBubbleScale = false;
    int numbercount = 0;
    std::vector<platform::Handle<platform::SceneObject>> bobaBalls;
    // DealyForNextAction has been started in this play (it runs once a play).
    bool nextActionStarted_ = false;
};

} // namespace games
