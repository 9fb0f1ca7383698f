// Writes pictures as PNG files (8-bit RGB, compressed with zlib), for the
// window's screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app::window {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // three bytes a pixel, rows from the top
};

// False with the reason in `error` (a bad size, a file that cannot be written).
bool writePng(const std::string& path, const RgbImage& image, std::string& error);

} // namespace app::window
