// A store write through the game's road (Store::set*): committed to the file
// on disk at once and written to the trace.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/engine.h"

namespace {

// A store file of its own for one benchmark, removed afterwards.
struct BenchStore {
    BenchStore()
        : path((std::filesystem::temp_directory_path() /
                ("minigames-bench-" + std::to_string(getpid()) + ".db"))
                   .string()) {
        remove();
    }
    ~BenchStore() { remove(); }
    void remove() const {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
    }
    std::string path;
};

template <class Write> void storeWrites(benchmark::State& state, Write write) {
    BenchStore file;
    platform::EngineOptions options;
    options.storePath = file.path;
    {
        platform::Engine engine(options);
        int i = 0;
        for (auto _ : state) {
            write(++i);
            if ((i & 4095) == 0) engine.trace().clear(); // the trace keeps every line otherwise
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_StoreWriteInt(benchmark::State& state) {
    storeWrites(state, [](int i) { platform::Store::setInt("level", i); });
}

void BM_StoreWriteString(benchmark::State& state) {
    storeWrites(state,
                [](int i) { platform::Store::setString("activityname", i % 2 ? "Squize3D" : "Nail Art"); });
}

} // namespace

BENCHMARK(BM_StoreWriteInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreWriteString)->Unit(benchmark::kMicrosecond);
