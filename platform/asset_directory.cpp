/*
 * Holds one process-wide path in a function-local static, empty until it is set and replaced by
 * each later call.
 */
#include "platform/asset_directory.h"

namespace platform {

namespace {
std::filesystem::path& directory() {
    static std::filesystem::path d;
    return d;
}
} // namespace

void setAssetDirectory(std::filesystem::path d) {
    directory() = std::move(d);
}
const std::filesystem::path& assetDirectory() {
    return directory();
}

} // namespace platform
