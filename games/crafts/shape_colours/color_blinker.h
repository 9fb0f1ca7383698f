// Makes a ball blink: every frame its material's colour is the blend from
// `startColor` to `endColor` at the square root of t, t being the time since
// the last swap over `FadeDuration`, at most 1; at 1 the two colours swap.
// The last swap time starts at 0, so a blinker enabled later than
// `FadeDuration` after the start shows `Color2` first. A `FadeDuration` of 0
// or less counts as t = 1 (the colours swap every frame).
//
// When enabled it keeps the material's colour, and when disabled (or
// removed) puts it back.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

class ColorBlinker : public platform::Component {
  public:
    float FadeDuration = 1;
    platform::Color Color1{0.5f, 0.5f, 0.5f, 1};
    platform::Color Color2{1, 1, 1, 1};

    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    platform::Color enabledColor() const { return mainColor; }

    static void describe(platform::Describe<ColorBlinker>& d);

  private:
    platform::Material& ownMaterial() const;

    platform::Color startColor;
    platform::Color endColor;
    float lastColorChangeTime = 0;
    platform::Material* material = nullptr;
    platform::Color mainColor;
};

} // namespace games
