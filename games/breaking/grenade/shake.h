// The camera's shake: set `start` and the next frame begins one shake of
// `duration` seconds, the camera thrown about its place by a random point of
// the unit sphere times the curve's strength at the shake's normalised time,
// and put back at its place at the end.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/tween/animation_curve.h"

namespace games {

class Shake : public platform::Component {
  public:
    bool start = false;
    platform::AnimationCurve curve;
    float duration = 1;

    void onFrame() override;

    // Started by name when `start` is seen.
    platform::Routine Shaking();

    static void describe(platform::Describe<Shake>& d);
};

} // namespace games
