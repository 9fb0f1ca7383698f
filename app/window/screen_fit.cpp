#include "app/window/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app::window {

namespace {
constexpr int kMaxInitialHeight = 960;
constexpr int kMargin = 80; // room for the window's title bar and the desktop's panels

int roundToInt(float v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

PixelSize initialWindowSize(PixelSize usable, float aspect) {
    int height = std::min(kMaxInitialHeight, usable.height - kMargin);
    if (usable.width > 0) height = std::min(height, roundToInt(static_cast<float>(usable.width) / aspect));
    height = std::max(height, 160);
    return {std::max(1, roundToInt(static_cast<float>(height) * aspect)), height};
}

PixelSize keepAspect(PixelSize before, PixelSize now, float aspect) {
    if (now.width <= 0 || now.height <= 0) return now;
    int widthForHeight = std::max(1, roundToInt(static_cast<float>(now.height) * aspect));
    int heightForWidth = std::max(1, roundToInt(static_cast<float>(now.width) / aspect));
    if (std::abs(widthForHeight - now.width) <= 1 || std::abs(heightForWidth - now.height) <= 1) return now;
    float widthChange = before.width > 0 ? std::fabs(static_cast<float>(now.width - before.width)) /
                                               static_cast<float>(before.width)
                                         : 0;
    float heightChange = before.height > 0 ? std::fabs(static_cast<float>(now.height - before.height)) /
                                                 static_cast<float>(before.height)
                                           : 1;
    if (widthChange > heightChange) return {now.width, heightForWidth};
    return {widthForHeight, now.height};
}

Viewport fitAspect(PixelSize drawable, float aspect) {
    if (drawable.width <= 0 || drawable.height <= 0) return {};
    int width = drawable.width, height = drawable.height;
    if (static_cast<float>(width) > static_cast<float>(height) * aspect)
        width = std::max(1, roundToInt(static_cast<float>(height) * aspect));
    else
        height = std::max(1, roundToInt(static_cast<float>(width) / aspect));
    width = std::min(width, drawable.width);
    height = std::min(height, drawable.height);
    return {(drawable.width - width) / 2, (drawable.height - height) / 2, width, height};
}

platform::Vec2 toScreen(platform::Vec2 p, PixelSize window, PixelSize drawable, const Viewport& viewport) {
    float sx = window.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(window.width) : 1;
    float sy =
        window.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(window.height) : 1;
    float x = p.x * sx, yFromTop = p.y * sy;
    float yFromBottom = static_cast<float>(drawable.height) - yFromTop;
    return {x - static_cast<float>(viewport.x), yFromBottom - static_cast<float>(viewport.y)};
}

} // namespace app::window
