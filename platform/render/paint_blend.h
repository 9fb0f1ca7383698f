// How a painter's stamp colours a texel: a numbered blend mode with a texture
// and a colour.
#pragma once

#include "platform/math.h"

namespace platform {

class Texture;

struct PaintBlend {
    // The texel takes the colour, alpha included.
    static constexpr int kColour = 0;
    // The texel takes the texture's texel at the same texture coordinate (its
    // flat colour while it has no pixels; white with no texture) times the colour.
    static constexpr int kTextureTimesColour = 9;

    int number = kColour;
    Texture* texture = nullptr;
    Color color = Color::white();

    bool known() const { return number == kColour || number == kTextureTimesColour; }
    // The colour a texel takes at texture coordinate `uv` (0..1 each way).
    Color at(Vec2 uv) const;
};

} // namespace platform
