// Plays one scene of the build with random commands, as the program does with
// --scene and --script, and fails on the first error trace line or a non-zero
// exit. It writes the script it plays so that the run can be replayed with the
// program itself; a failure names the scene, the seed and the command.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "app/program.h"
#include "app/script.h"
#include "platform/loader/scene_library.h"
#include "random_commands.h"

namespace {

struct Settings {
    std::string scene;
    std::uint64_t seed = 1;
    int commands = 3000;
    std::string scenesDir = MINIGAMES_SCENES_DIR;
    std::string scriptPath; // default: "<scene>.random.script" in the working directory
};

std::string quoted(const std::string& s) {
    return s.find_first_of(" \"'") == std::string::npos ? s : "'" + s + "'";
}

class RandomRun {
  public:
    explicit RandomRun(const Settings& settings) : settings_(settings) {
        std::string text = random_play::randomScript(settings.seed, settings.commands);
        std::ofstream(settings.scriptPath, std::ios::binary) << text;
        script_ = app::parseScript(text, settings.scriptPath);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines_.push_back(line);
    }

    int run() {
        std::cout << header() << ", " << settings_.commands << " commands\n" << replay() << std::endl;
        app::Options options;
        options.headless = true;
        options.storePath = ":memory:";
        options.seed = settings_.seed;
        options.scene = settings_.scene;
        options.scriptPath = settings_.scriptPath; // as the replay has it: no time limit
        int code = app::runProgram(options, std::make_unique<platform::SceneLibrary>(settings_.scenesDir),
                                   false, [this](app::FrameLoop& loop) { return play(loop); });
        if (error_) {
            std::cout << "FAILED: " << header() << ": an error line " << where(error_->command)
                      << " in scene \"" << error_->scene << "\" at frame " << error_->frame << ":\n  "
                      << error_->text << '\n'
                      << replay() << std::endl;
            return 1;
        }
        if (code != 0) {
            std::cout << "FAILED: " << header() << ": exit " << code << ' ' << where(command_) << ": "
                      << result_.message << '\n'
                      << replay() << std::endl;
            return 1;
        }
        std::cout << "played " << command_ << " commands in " << frames_
                  << " frames without an error line; scenes loaded after the start:";
        for (const std::string& scene : visited_)
            std::cout << ' ' << quoted(scene);
        std::cout << '\n';
        return 0;
    }

  private:
    // The first error line of the run and when it came.
    struct ErrorLine {
        std::string text;
        long frame;
        std::string scene;
        int command; // counted from 1; 0 while the scenes start
    };

    // One command at a time, so that an error line is known by its command.
    app::RunResult play(app::FrameLoop& loop) {
        listen(loop.engine());
        while (!error_ && command_ < static_cast<int>(script_.commands.size())) {
            const app::ScriptCommand& c = script_.commands[static_cast<std::size_t>(command_++)];
            result_ = app::runScript(app::Script{script_.name, {c}}, loop);
            if (result_.exitCode != 0 || loop.over()) break;
        }
        frames_ = loop.engine().clock().frame;
        return result_;
    }

    // The start-up's lines are still kept when the play begins; later ones are seen as they come.
    void listen(platform::Engine& engine) {
        platform::Trace& trace = engine.trace();
        if (auto early = trace.find("error"); !early.empty())
            error_ = ErrorLine{early.front()->text, early.front()->frame, engine.activeScene().name(), 0};
        trace.keepLines(false); // as the program plays: nothing kept
        trace.onLine([this, &engine](const platform::TraceLine& line) {
            if (line.kind == "scene") visited_.push_back(line.text.substr(0, line.text.rfind(' ')));
            if (line.kind == "error" && !error_)
                error_ = ErrorLine{line.text, line.frame, engine.activeScene().name(), command_};
        });
    }

    std::string header() const {
        return "random play of scene \"" + settings_.scene + "\", seed " + std::to_string(settings_.seed);
    }
    std::string replay() const {
        return "replay: " MINIGAMES_BINARY " --headless --store :memory: --scenes " +
               quoted(settings_.scenesDir) + " --scene " + quoted(settings_.scene) + " --seed " +
               std::to_string(settings_.seed) + " --script " + quoted(settings_.scriptPath);
    }
    std::string where(int command) const {
        if (command == 0) return "while the scenes started";
        int line = script_.commands[static_cast<std::size_t>(command - 1)].line;
        return "at command " + std::to_string(command) + " (line " + std::to_string(line) + ": \"" +
               lines_[static_cast<std::size_t>(line - 1)] + "\")";
    }

    const Settings& settings_;
    app::Script script_;
    std::vector<std::string> lines_;
    std::optional<ErrorLine> error_;
    app::RunResult result_;
    std::vector<std::string> visited_;
    int command_ = 0;
    long frames_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App cli{"Plays a scene of the build with random commands from a seed; fails on an error line."};
    cli.add_option("--scene", settings.scene, "The scene, loaded after the build's first")->required();
    cli.add_option("--seed", settings.seed, "Seed of the commands and of the game's random source")
        ->capture_default_str();
    cli.add_option("--commands", settings.commands, "How many commands")->capture_default_str();
    cli.add_option("--scenes", settings.scenesDir, "The scenes directory")->capture_default_str();
    cli.add_option("--script", settings.scriptPath, "Where the played script is written");
    CLI11_PARSE(cli, argc, argv);
    if (settings.scriptPath.empty()) settings.scriptPath = settings.scene + ".random.script";
    return RandomRun(settings).run();
}
