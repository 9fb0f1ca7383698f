// Reads back the PNG files the window writes (8-bit RGB, rows unfiltered),
// for tests.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/window/png_file.h"

namespace testing_support {

// Reads four bytes, highest first: 00 00 01 02 gives 1 * 256 + 2 = 258. There is no bounds check,
// so the caller makes sure that at + 3 lies inside the vector.
inline std::uint32_t bigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

// An empty picture (width 0) when the file is not such a PNG, with the reason.
inline app::window::RgbImage readPng(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(signature, signature + 8, f.begin())) {
        error = "no PNG signature";
        return {};
    }
    app::window::RgbImage image;
    std::vector<std::uint8_t> packed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes is the
    // smallest that can follow.
    for (std::size_t at = 8; at + 12 <= f.size();) {
        std::uint32_t length = bigEndian(f, at);
        std::string type(f.begin() + static_cast<std::ptrdiff_t>(at + 4),
                         f.begin() + static_cast<std::ptrdiff_t>(at + 8));
        std::size_t data = at + 8;
        // A chunk cut short ends the walk without an error of its own; whatever was gathered so
        // far is judged by the unpacking below.
        if (data + length + 4 > f.size()) break;
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the 4 extra bytes.
        uLong crc = crc32(0L, f.data() + at + 4, length + 4);
        if (crc != bigEndian(f, data + length)) {
            error = "bad CRC in " + type;
            return {};
        }
        if (type == "IHDR") {
            image.width = static_cast<int>(bigEndian(f, data));
            image.height = static_cast<int>(bigEndian(f, data + 4));
            if (f[data + 8] != 8 || f[data + 9] != 2) {
                error = "not 8-bit RGB";
                return {};
            }
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they are joined in file order and
            // unpacked once.
            packed.insert(packed.end(), f.begin() + static_cast<std::ptrdiff_t>(data),
                          f.begin() + static_cast<std::ptrdiff_t>(data + length));
        }
        at = data + length + 4;
    }
    std::size_t row = static_cast<std::size_t>(image.width) * 3;
    // Each row has a filter byte before its pixels: a 3x2 picture unpacks to (9 + 1) * 2 = 20
    // bytes.
    std::vector<std::uint8_t> raw((row + 1) * static_cast<std::size_t>(image.height));
    uLongf size = raw.size();
    // Width 0 means that no IHDR was met. uncompress sets size to the bytes it really made, so a
    // stream that is too short is caught by the comparison after it.
    if (image.width <= 0 || uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK ||
        size != raw.size()) {
        error = "the pixels do not unpack";
        return {};
    }
    for (int y = 0; y < image.height; ++y) {
        auto begin = raw.begin() + static_cast<std::ptrdiff_t>((row + 1) * static_cast<std::size_t>(y));
        if (*begin != 0) {
            error = "a filtered row";
            return {};
        }
        image.rgb.insert(image.rgb.end(), begin + 1, begin + 1 + static_cast<std::ptrdiff_t>(row));
    }
    // On success error is left as it came, so a caller that tests it must pass it in empty.
    return image;
}

} // namespace testing_support
