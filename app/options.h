// The program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string storePath;             // empty: defaultStorePath()
    std::optional<std::uint64_t> seed; // none: defaultSeed()
    std::string scene;                 // loaded after the build's first scene
    std::string scriptPath;
    double seconds = 0; // 0: defaultSeconds()
    std::string scenesDir;
    std::string screenshotPath; // with a window: its picture, written as a PNG when the run ends

    // $XDG_DATA_HOME/minigames/store.db, else ~/.local/share/minigames/store.db,
    // else ":memory:" when neither variable is set.
    static std::string defaultStorePath();
    // A scripted run is reproducible: seed 1. Otherwise a fresh seed each run.
    std::uint64_t effectiveSeed() const;
    // A run without a script stops after 30 s (unscaled); a script
    // decides for itself. 0 means no limit.
    double effectiveSeconds() const;
};

// Parses argv into `out`. Returns the exit code when the program should stop
// here: 0 after --help, 2 after a bad option (the message is on `err`).
std::optional<int> parseOptions(int argc, const char* const* argv, Options& out);

// The --help text's reference for script files.
extern const char* const kScriptReference;

} // namespace app
