/*
 * Turns parsed options into one complete run. The script is read first, so a mistake in it stops
 * the program before the engine and its store are set up; then come the engine, the window, the
 * scene source and the first scenes. The frame loop is driven by the `play` callback, by the
 * script or by plain stepping, and the result gives the exit code.
 */
#include "app/program.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/checked_scene_source.h"
#include "app/components.h"
#include "app/frame_loop.h"
#include "app/script.h"
#include "app/window/frame_host.h"
#include "platform/loader/scene_library.h"

namespace app {

namespace {

Script readScript(const std::string& path) {
    // Binary mode leaves line ends as they are; the parser trims a trailing \r itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), path);
}

int fail(const std::string& message) {
    std::cerr << "minigames: " << message << '\n';
    return 2;
}

} // namespace

int runProgram(const Options& options, std::unique_ptr<platform::SceneSource> source, bool echo,
               const Play& play) {
    try {
        std::optional<Script> script;
        if (!options.scriptPath.empty()) script = readScript(options.scriptPath);

        registerAllComponents();
        platform::EngineOptions engineOptions;
        engineOptions.storePath = options.storePath.empty() ? Options::defaultStorePath() : options.storePath;
        engineOptions.seed = options.effectiveSeed();
        engineOptions.echoTrace = echo;
        if (engineOptions.storePath == ":memory:" && options.storePath.empty())
            std::cerr
                << "minigames: neither XDG_DATA_HOME nor HOME is set; progress is kept in memory only\n";
        platform::Engine engine(engineOptions);
        std::string noWindow;
        // Declared after the engine, so it is destroyed before it. noWindow receives the reason
        // that the --screenshot message quotes.
        std::unique_ptr<FrameHost> window = openFrameHost(options, engine, noWindow);
        if (!window && !options.screenshotPath.empty())
            return fail("--screenshot needs a window: " + noWindow);

        auto checked = std::make_unique<CheckedSceneSource>(std::move(source));
        // Ownership moves to the engine below; this plain pointer is kept for the scene lookups
        // here and for the loop, which polls fault() after each frame.
        CheckedSceneSource* scenes = checked.get();
        engine.setSceneSource(std::move(checked));
        // The fallback text covers a load that failed without a null build, where no fault was
        // recorded.
        auto sceneFault = [&] { return fail(scenes->fault().value_or("a scene could not be loaded")); };
        if (scenes->sceneCount() == 0) return fail("the build lists no scenes");
        if (!engine.loadSceneNow(0)) return sceneFault();
        if (!options.scene.empty()) {
            if (scenes->buildIndexOf(options.scene) < 0)
                return fail("--scene: there is no scene \"" + options.scene + "\" in the build");
            if (!engine.loadSceneNow(options.scene)) return sceneFault();
        }

        // A window stays open until the player closes it, unless --seconds says otherwise.
        FrameLoop loop(engine, window ? options.seconds : options.effectiveSeconds(), scenes);
        // Null in a headless run, and the loop then steps the engine alone.
        loop.setHost(window.get());
        // From here on the trace answers only the script's expects and keeps
        // no lines, so that a window left open does not grow.
        if (!play) {
            if (script) watchExpects(*script, engine.trace());
            engine.trace().keepLines(false);
        }
        RunResult result;
        if (play) {
            // A `play` takes precedence: a script named in the options is still read and checked,
            // but not run.
            result = play(loop);
        } else if (script) {
            result = runScript(*script, loop);
        } else {
            while (loop.step()) {
            }
            result = loop.over().value_or(RunResult{});
        }
        if (window && !options.screenshotPath.empty()) {
            std::string error;
            if (!window->saveScreenshot(engine, options.screenshotPath, error)) {
                std::cerr << "minigames: --screenshot: " << error << '\n';
                // A failed picture turns a successful run into 2, while the 1 of a failed expect
                // is kept.
                if (result.exitCode == 0) result.exitCode = 2;
            }
        }
        if (!result.message.empty()) std::cerr << result.message << '\n';
        return result.exitCode;
    } catch (const ScriptError& e) {
        // The text already starts with the script's name, so the program's prefix is left off.
        std::cerr << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

int programMain(int argc, const char* const* argv) {
    Options options;
    // The optional itself is tested, so the 0 after --help also stops the program here.
    if (auto code = parseOptions(argc, argv, options)) return *code;
    registerAllComponents();
    std::unique_ptr<platform::SceneLibrary> scenes;
    try {
        scenes = std::make_unique<platform::SceneLibrary>(options.scenesDir);
    } catch (const std::exception& e) {
        return fail(options.scenesDir + ": " + e.what());
    }
    // runProgram makes the same check for any source; here the library can add what checkAll finds
    // wrong.
    if (scenes->sceneCount() == 0) {
        std::string message = options.scenesDir + ": the build lists no scenes";
        for (const std::string& fault : scenes->checkAll())
            message += "\n  " + fault;
        return fail(message);
    }
    return runProgram(options, std::move(scenes));
}

} // namespace app
