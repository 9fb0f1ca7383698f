// The scene source of the program: scenes, stored templates and the asset
// catalogue read from a scenes directory (the format is docs/SCENES.md).
//
//   build.json                 the build list (position = build index) and layer names
//   assets.json                the asset catalogue, loaded into assets()
//   <scene name>.json          one file per scene
//   templates/<path>.json      stored templates by resource path
//
// A scene is built and checked whole before it goes live: with any fault it
// does not start, and each fault is written as an "error" trace line naming
// the file and the object path. Component types and asset kinds must be
// registered before the first scene or template is built (the catalogue is
// loaded then).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/loader/scene_files.h"

namespace platform {

class SceneLibrary : public SceneSource {
  public:
    explicit SceneLibrary(std::filesystem::path directory = MINIGAMES_SCENES_DIR);
    ~SceneLibrary() override;

    int sceneCount() const override;
    std::string sceneName(int buildIndex) const override;
    int buildIndexOf(std::string_view name) const override;
    std::unique_ptr<Scene> build(int buildIndex) override;
    // Stored templates are prototypes, never live, built once and kept here.
    SceneObject* loadTemplate(std::string_view path) override;
    std::optional<int> layerNamed(std::string_view name) const override { return files_.layerNamed(name); }

    // Builds every scene of the build and every stored template and returns
    // every fault, those of build.json and the catalogue included. Writes no
    // trace; the caller reports them.
    std::vector<std::string> checkAll();
    // The faults of the last scene or template built.
    const std::vector<std::string>& lastFaults() const { return lastFaults_; }

  private:
    std::vector<std::string> buildScene(int buildIndex, std::unique_ptr<Scene>& out);
    // Loads the catalogue and traces the faults of build.json and the catalogue, once.
    void reportSetupOnce();

    loader::SceneFiles files_;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates_; // null: faulty
    std::vector<std::string> lastFaults_;
    bool setupReported_ = false;
};

} // namespace platform
