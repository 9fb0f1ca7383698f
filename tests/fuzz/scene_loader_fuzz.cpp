// libFuzzer target for the scene loader: each input is written as a scene
// file and as a stored template into a scenes directory that holds the
// build's real catalogue and templates; what loads is built, goes live and
// runs two frames. Any outcome but a crash or a sanitizer report is fine: a
// faulty file is a list of error lines, never more. Built with
// -DMINIGAMES_FUZZ=ON (clang); scripts/fuzz.sh runs it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/components.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kScene = "FuzzedScene";
constexpr const char* kTemplate = "FuzzedTemplate";

// A scenes directory beside the real one: the real build list plus the
// fuzzed scene, the real catalogue, the real templates plus the fuzzed one.
class Workspace {
  public:
    Workspace() : dir_(fs::temp_directory_path() / ("scene-loader-fuzz." + std::to_string(getpid()))) {
        const fs::path real = MINIGAMES_SCENES_DIR;
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "templates");
        std::ifstream in(real / "build.json");
        nlohmann::json build = nlohmann::json::parse(in, nullptr, true, true);
        if (build.is_array()) build = {{"scenes", build}};
        build["scenes"].push_back(kScene);
        std::ofstream(dir_ / "build.json") << build.dump();
        // The catalogue by its real path: it is loaded once for the process.
        fs::create_symlink(real / "assets.json", dir_ / "assets.json");
        if (fs::exists(real / "assets")) fs::create_directory_symlink(real / "assets", dir_ / "assets");
        for (const auto& entry : fs::directory_iterator(real / "templates"))
            fs::create_symlink(entry.path(), dir_ / "templates" / entry.path().filename());
    }
    ~Workspace() { fs::remove_all(dir_); }

    void write(const std::uint8_t* data, std::size_t size) const {
        for (const fs::path& file : {dir_ / (std::string(kScene) + ".json"),
                                     dir_ / "templates" / (std::string(kTemplate) + ".json")})
            std::ofstream(file, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    app::registerAllComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Workspace workspace;
    workspace.write(data, size);
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(workspace.dir()));
    if (engine.loadSceneNow(kScene)) engine.run(2);
    if (platform::SceneObject* prototype = engine.loadTemplate(kTemplate)) {
        engine.copy(*prototype);
        engine.run(2);
    }
    return 0;
}
