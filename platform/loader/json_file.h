// Reads one JSON file of the scenes directory; comments are allowed.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform::loader {

// The parsed file, or nothing with `fault` set to "<shown>: …" (a syntax
// error names its line and column).
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, const std::string& shown,
                                           std::string& fault);

} // namespace platform::loader
