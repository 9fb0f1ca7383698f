/*
 * Reads the whole file into memory and parses it, turning a failed open or a syntax error into a
 * fault text instead of an exception.
 */
#include "platform/loader/json_file.h"

#include <fstream>
#include <sstream>

#include "platform/loader/json_values.h"

namespace platform::loader {

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, const std::string& shown,
                                           std::string& fault) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fault = shown + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // The arguments after the text mean no callback, exceptions on and comments skipped.
        return nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        fault = shown + ": bad JSON: " + errorText(e);
        return std::nullopt;
    }
}

} // namespace platform::loader
