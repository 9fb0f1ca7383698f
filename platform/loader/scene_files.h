// The scenes directory: the build list and layer table of build.json, the
// asset catalogue, and every other file parsed once and kept.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::loader {

class SceneFiles {
  public:
    // Reads build.json.
    explicit SceneFiles(std::filesystem::path directory);
    // Loads assets.json into the process-wide asset library, on the first
    // call only, and each catalogue file once per process. The asset kinds
    // must be registered by then.
    void loadCatalogue();

    const std::vector<std::string>& buildList() const { return scenes_; }
    // Faults of build.json and of the catalogue.
    const std::vector<std::string>& setupFaults() const { return setupFaults_; }
    // A layer by name: "Default" is 0, the others come from build.json.
    std::optional<int> layerNamed(std::string_view name) const;

    // A file's name as faults show it: "scenes/menu.json".
    std::string shown(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // A file of the directory, parsed once; null with `fault` set when it
    // cannot be read or parsed.
    const nlohmann::json* read(const std::string& relative, std::string& fault);

    static std::string sceneFile(std::string_view name) { return std::string(name) + ".json"; }
    static std::string templateFile(std::string_view path) {
        return "templates/" + std::string(path) + ".json";
    }
    // A resource path stays inside templates/: no "..", no leading "/".
    static bool validTemplatePath(std::string_view path);
    // The resource paths of every stored template, sorted.
    std::vector<std::string> templatePaths() const;

  private:
    void readBuild();

    struct Parsed {
        std::optional<nlohmann::json> json;
        std::string fault;
    };
    std::filesystem::path directory_;
    std::string shownDirectory_;
    std::vector<std::string> scenes_;
    std::map<std::string, int, std::less<>> layers_;
    std::vector<std::string> setupFaults_;
    bool catalogueLoaded_ = false;
    std::map<std::string, Parsed, std::less<>> parsed_;
};

} // namespace platform::loader
