/*
 * Decodes a PNG file into a texture with stb_image, whose implementation is compiled here and so
 * must not be defined in a second source file. The decoder is built without file access, which is
 * why the bytes are read through a stream first.
 */
#include "platform/render/picture_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

// Only a whole path component ".." is refused: "a/../b.png" fails, "a..b.png" passes. The ending
// is matched in lower case.
bool validPicturePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || !path.ends_with(".png")) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

bool readPicture(const std::filesystem::path& file, Texture& texture, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so the loop can step four bytes a pixel; the
    // pointer frees the buffer on every return.
    std::unique_ptr<unsigned char, void (*)(void*)> rgba(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!rgba) {
        error = file.string() + " is not a PNG picture (" + stbi_failure_reason() + ")";
        return false;
    }
    // The texture is first touched here, so a failed read or decode leaves it as it was.
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(static_cast<std::size_t>(width) * height);
    // The file's rows run from the top; the texture's from the bottom.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With height 4, texture row 0 takes file row 3.
            const unsigned char* p = rgba.get() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            texture.pixels[static_cast<std::size_t>(y) * width + x] =
                Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
        }
    return true;
}

} // namespace platform
