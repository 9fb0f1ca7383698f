// The directory the catalogue being read names its files from (its pictures):
// the scenes directory, set by the scene files before they load the catalogue.
#pragma once

#include <filesystem>

namespace platform {

void setAssetDirectory(std::filesystem::path directory);
const std::filesystem::path& assetDirectory();

} // namespace platform
