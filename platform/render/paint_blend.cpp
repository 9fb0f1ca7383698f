/*
 * Turns a texture coordinate into a stamp's colour, flat or multiplied with a single unfiltered
 * texel.
 */
#include "platform/render/paint_blend.h"

#include <algorithm>

#include "platform/render/texture.h"

namespace platform {

namespace {
int texelIndex(float coordinate, int size) {
    // Coordinate 1 would index one past the end: with size 4, 0.6 gives 2 and 1.0 gives 4, cut to
    // 3.
    return std::clamp(static_cast<int>(coordinate * static_cast<float>(size)), 0, size - 1);
}

Color texelAt(const Texture& t, Vec2 uv) {
    if (!t.hasPixels()) return t.color;
    int x = texelIndex(uv.x, t.width), y = texelIndex(uv.y, t.height);
    return t.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) +
                    static_cast<std::size_t>(x)];
}
} // namespace

Color PaintBlend::at(Vec2 uv) const {
    // Any other number, known or not, gives the plain colour.
    if (number != kTextureTimesColour) return color;
    Color t = texture ? texelAt(*texture, uv) : Color::white();
    return {t.r * color.r, t.g * color.g, t.b * color.b, t.a * color.a};
}

} // namespace platform
