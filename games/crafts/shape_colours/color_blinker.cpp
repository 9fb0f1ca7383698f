#include "games/crafts/shape_colours/color_blinker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/fields.h"
#include "platform/render/renderer.h"

namespace games {

// The renderer's own copy: the one the start takes, also before the start.
platform::Material& ColorBlinker::ownMaterial() const {
    return *object().need<platform::MeshRenderer>().material();
}

void ColorBlinker::onEnable() {
    mainColor = ownMaterial().color;
}

void ColorBlinker::onStart() {
    material = &ownMaterial();
    startColor = Color1;
    endColor = Color2;
}

void ColorBlinker::onFrame() {
    float now = platform::Time::time();
    float t = FadeDuration > 0 ? std::clamp((now - lastColorChangeTime) / FadeDuration, 0.0f, 1.0f) : 1.0f;
    material->color = platform::lerp(startColor, endColor, std::sqrt(t));
    if (t == 1) {
        lastColorChangeTime = now;
        std::swap(startColor, endColor);
    }
}

// A renderer already gone (the scene ends) leaves nothing to put back.
void ColorBlinker::onDisable() {
    if (auto* renderer = object().get<platform::MeshRenderer>()) renderer->material()->color = mainColor;
}

void ColorBlinker::describe(platform::Describe<ColorBlinker>& d) {
    d.field("FadeDuration", &ColorBlinker::FadeDuration)
        .field("Color1", &ColorBlinker::Color1)
        .field("Color2", &ColorBlinker::Color2);
}

} // namespace games
