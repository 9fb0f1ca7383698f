// Reading the real asset catalogue (scenes/assets.json and scenes/assets/*.json)
// into a fresh asset library: what the first scene load of a run waits for,
// shard sets included. The files are parsed once beforehand, and read once
// into the process's library too, where entries find the assets they name;
// each iteration makes every asset of the rendering kinds again. The split of
// one shard set is timed on its own beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/loader/json_file.h"
#include "platform/render/mesh.h"
#include "platform/render/render_assets.h"
#include "platform/render/shards.h"

namespace {

// The catalogue's files, parsed, without the sections of other modules.
const std::vector<nlohmann::json>& catalogue() {
    static const std::vector<nlohmann::json> docs = [] {
        std::filesystem::path dir = MINIGAMES_SCENES_DIR;
        std::vector<std::filesystem::path> files{dir / "assets.json"};
        for (const auto& entry : std::filesystem::directory_iterator(dir / "assets"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::vector<nlohmann::json> out;
        for (const auto& file : files) {
            std::string fault;
            auto doc = platform::loader::readJsonFile(file, file.string(), fault);
            if (!doc) throw std::runtime_error(fault);
            doc->erase("clips");
            out.push_back(std::move(*doc));
        }
        platform::registerRenderAssets(platform::assets());
        for (const auto& doc : out)
            platform::assets().load(doc, "catalogue");
        return out;
    }();
    return docs;
}

void BM_ReadCatalogue(benchmark::State& state) {
    const auto& docs = catalogue();
    std::size_t made = 0;
    for (auto _ : state) {
        platform::AssetLibrary library;
        platform::registerRenderAssets(library);
        for (const auto& doc : docs) {
            auto faults = library.load(doc, "catalogue");
            if (!faults.empty()) state.SkipWithError(faults.front().c_str());
        }
        made = library.all<platform::Asset>().size();
        benchmark::DoNotOptimize(made);
    }
    state.counters["assets"] = static_cast<double>(made);
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

// A sphere split into `state.range(0)` shards.
void BM_SplitSphereIntoShards(benchmark::State& state) {
    const platform::Mesh& sphere = *platform::Mesh::primitive("Sphere");
    for (auto _ : state) {
        auto shards =
            platform::splitIntoShards(sphere, {1.5f, 1.9f, 1.5f}, static_cast<int>(state.range(0)), 7);
        benchmark::DoNotOptimize(shards.data());
    }
}
BENCHMARK(BM_SplitSphereIntoShards)->Arg(12)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
