// tile_picture IN.png OUT.png WIDTHxHEIGHT [TOP]: cuts the widest part of a
// screenshot that has the shape WIDTH by HEIGHT, centred across and its top
// TOP (0..1, default 0.25) of the way down the screenshot's spare height,
// scales it down to WIDTH by HEIGHT pixels (each the mean of the pixels it
// covers) and writes it as a PNG: a tile's picture, for
// scripts/tile-pictures.sh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window/png_file.h"
#include "platform/render/picture_file.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: tile_picture IN.png OUT.png WIDTHxHEIGHT [TOP]\n");
        return 2;
    }
    int outW = 0, outH = 0;
    const double top = argc == 5 ? std::atof(argv[4]) : 0.25;
    if (std::sscanf(argv[3], "%dx%d", &outW, &outH) != 2 || outW <= 0 || outH <= 0 || outW > 4096 ||
        outH > 4096 || top < 0 || top > 1) {
        std::fprintf(stderr, "tile_picture: WIDTHxHEIGHT of 1..4096 each, TOP 0..1\n");
        return 2;
    }
    platform::Texture shot;
    std::string error;
    if (!platform::readPicture(argv[1], shot, error)) {
        std::fprintf(stderr, "tile_picture: %s\n", error.c_str());
        return 1;
    }
    const int cutW =
        std::min(shot.width, static_cast<int>(static_cast<long long>(shot.height) * outW / outH));
    const int cutH = static_cast<int>(static_cast<long long>(cutW) * outH / outW);
    const int x0 = (shot.width - cutW) / 2;
    // Rows from the top of the screenshot; the texture keeps them from the bottom.
    const int y0 = static_cast<int>((shot.height - cutH) * top);
    app::window::RgbImage out;
    out.width = outW;
    out.height = outH;
    out.rgb.resize(static_cast<std::size_t>(outW) * outH * 3);
    for (int oy = 0; oy < outH; ++oy)
        for (int ox = 0; ox < outW; ++ox) {
            const int xa = x0 + ox * cutW / outW, xb = std::max(xa + 1, x0 + (ox + 1) * cutW / outW);
            const int ya = y0 + oy * cutH / outH, yb = std::max(ya + 1, y0 + (oy + 1) * cutH / outH);
            double sum[3] = {0, 0, 0};
            for (int y = ya; y < yb; ++y)
                for (int x = xa; x < xb; ++x) {
                    const platform::Color& c =
                        shot.pixels[static_cast<std::size_t>(shot.height - 1 - y) * shot.width + x];
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                }
            const double n = static_cast<double>(xb - xa) * (yb - ya);
            for (int k = 0; k < 3; ++k)
                out.rgb[(static_cast<std::size_t>(oy) * outW + ox) * 3 + k] =
                    static_cast<std::uint8_t>(std::clamp(sum[k] / n * 255.0 + 0.5, 0.0, 255.0));
        }
    if (!app::window::writePng(argv[2], out, error)) {
        std::fprintf(stderr, "tile_picture: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
