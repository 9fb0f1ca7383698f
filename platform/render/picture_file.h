// Reads a PNG file into a texture's pixels, for the catalogue's pictures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace platform {

// A picture's path inside the scenes directory: relative, without "..", and
// ending in ".png".
bool validPicturePath(std::string_view path);

// Fills the texture's size and pixels (rows from the bottom left, as the
// texture keeps them) from a PNG file. False with the reason in `error`.
bool readPicture(const std::filesystem::path& file, Texture& texture, std::string& error);

} // namespace platform
