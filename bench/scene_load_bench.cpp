// The load of a scene of 1,000 objects: building it from parsed JSON, reading
// and building it from its file, and loading it live in the engine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/loader/scene_library.h"

namespace {

class BenchPiece : public platform::Component {
  public:
    int index = 0;
    float weight = 0;
    std::string label;
    platform::Vec3 offset{};
    platform::Handle<platform::SceneObject> group;
    static void describe(platform::Describe<BenchPiece>& d) {
        d.field("index", &BenchPiece::index)
            .field("weight", &BenchPiece::weight)
            .field("label", &BenchPiece::label)
            .field("offset", &BenchPiece::offset)
            .field("group", &BenchPiece::group);
    }
};

constexpr int kGroups = 20;
constexpr int kPiecesPerGroup = 49; // 20 groups + 980 pieces = 1,000 objects

// 20 groups of 49 pieces written out one entry each (no repeat form), every
// piece with a component of five fields, one a reference to its group.
std::string sceneText() {
    std::string text = "{\"objects\": [\n";
    for (int g = 0; g < kGroups; ++g) {
        std::string group = "Group " + std::to_string(g);
        text += (g ? ",\n" : "") + std::string("{\"name\": \"") + group + "\", \"children\": [\n";
        for (int p = 0; p < kPiecesPerGroup; ++p) {
            text += p ? ",\n" : "";
            text += "{\"name\": \"Piece " + std::to_string(p) + "\", \"tag\": \"part\", \"position\": [" +
                    std::to_string(p) + ", 0, " + std::to_string(g) +
                    "], \"components\": [{\"type\": \"BenchPiece\", \"index\": " + std::to_string(p) +
                    ", \"weight\": 0.5, \"label\": \"piece\", \"offset\": [0, 1, 0], \"group\": \"" + group +
                    "\"}]}";
        }
        text += "]}";
    }
    return text + "\n]}\n";
}

// The scenes directory, written once per run.
const std::filesystem::path& scenesDir() {
    static const std::filesystem::path dir = [] {
        platform::registry().add<BenchPiece>("BenchPiece");
        std::string pattern = (std::filesystem::temp_directory_path() / "scene-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        std::filesystem::path d = pattern;
        std::ofstream(d / "build.json") << R"({"scenes": ["Big", "Empty"]})";
        std::ofstream(d / "assets.json") << "{}";
        std::ofstream(d / "Big.json") << sceneText();
        std::ofstream(d / "Empty.json") << R"({"objects": []})";
        return d;
    }();
    return dir;
}

// One build of the big scene.
void buildOnce(benchmark::State& state, platform::SceneLibrary& library) {
    auto scene = library.build(0);
    if (!scene) state.SkipWithError("the scene has faults");
    benchmark::DoNotOptimize(scene.get());
}

void BM_BuildScene(benchmark::State& state) {
    platform::SceneLibrary library(scenesDir());
    for (auto _ : state)
        buildOnce(state, library);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_ReadAndBuildScene(benchmark::State& state) {
    for (auto _ : state) {
        platform::SceneLibrary library(scenesDir());
        buildOnce(state, library);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReadAndBuildScene)->Unit(benchmark::kMillisecond);

// Live: built, made live with creation and enabling, and unloaded again.
void BM_LoadSceneLive(benchmark::State& state) {
    platform::Engine engine;
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(scenesDir()));
    for (auto _ : state) {
        if (!engine.loadSceneNow(0)) state.SkipWithError("the scene has faults");
        engine.loadSceneNow(1);
        engine.trace().clear();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadSceneLive)->Unit(benchmark::kMillisecond);

} // namespace
