// A picture that materials and sprites show: a size and a flat colour that
// stands for the picture, and pixels when the catalogue reads them from a PNG
// file or something paints into it.
#pragma once

#include <vector>

#include "platform/asset.h"
#include "platform/math.h"

namespace platform {

class Texture : public Asset {
  public:
    int width = 256;
    int height = 256;
    // How the window shows the picture while it has no pixels.
    Color color = Color::white();
    // Row by row from the bottom left; empty until painted or read from a
    // picture.
    std::vector<Color> pixels;

    // A pixel for every texel.
    bool hasPixels() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

} // namespace platform
