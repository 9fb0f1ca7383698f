/*
 * Declares the command line with CLI11 and works out the values that a run uses where an option
 * was left out. parseOptions fills the Options in place; the seed and the time limit are worked
 * out later, on request, because they depend on whether a script was given.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <random>

namespace app {

// This text repeats facts that live in other code: the command table and finger range in
// app/script.cpp, and the exit codes that runProgram returns. A change there needs the same change
// here.
const char* const kScriptReference = R"(SCRIPT FILES (--script FILE)
  One command a line; a line whose first character is # is a comment.
  X and Y are fractions 0..1 of the screen's width and height, origin bottom
  left. PATH is an object's path in the scene, "Root/Child/Leaf" (names may
  hold spaces; the path runs to the end of the line).
  Each input command takes its frames: a press or a release shows in the
  frame after it is made.
    wait S                 run frames for S seconds of unscaled time (60
                           frames a second headless)
    frames N               run N frames
    down X Y               press there, then one frame
    move X Y               move the pointer there, then one frame
    up                     release, then one frame
    tap X Y                press, one frame, release, one frame
    drag X1 Y1 X2 Y2 S     press at the start, move in a step a frame over S
                           seconds to the end, release, one frame
    tap-object PATH        tap the object's screen point: the centre of a UI
                           element's rectangle, else its world position
                           through the main camera
    down-object PATH       press at the object's screen point, one frame
    click PATH             tap the centre of a UI element's rectangle (a
                           button); an error for an object under no canvas
    rewarded watched|skipped|never
                           how the next rewarded videos end
    finger N               the later down, move, up, tap, drag and object
                           presses use finger N (0 to 9; 0, the primary
                           pointer, at the start); each finger holds its own
                           press, so two fingers can be held at once
    expect KIND [TEXT]     exit 1 unless a trace line of KIND (whose text
                           contains TEXT) has been printed so far (since
                           the last forget)
    forget                 later expects look only at the lines printed
                           after it (a sound heard again, a second turn)
    quit                   end the run here (exit 0)
  The whole script is read before the run starts.

TRACE
  Every observable effect is printed to standard output, one line each:
  "<frame> <game time in s> <kind> <details>"; kinds: scene, event, ad,
  haptic, sound, store, url, anim, log, error.

EXIT CODES
  0 the run ended (script done, quit, or --seconds passed)
  1 an expect failed
  2 a bad option, a script error (the message names the line), a missing
    object or a scene fault (the message names the file and object path)
)";

std::string Options::defaultStorePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over and the search goes on with HOME: with
    // XDG_DATA_HOME=data and HOME=/home/u the result is /home/u/.local/share/minigames/store.db.
    if (xdg && *xdg == '/') return std::string(xdg) + "/minigames/store.db";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/minigames/store.db";
    // runProgram compares with this exact string to warn that progress will not be kept.
    return ":memory:";
}

std::uint64_t Options::effectiveSeed() const {
    if (seed) return *seed;
    if (!scriptPath.empty()) return 1;
    std::random_device device;
    // random_device gives an unsigned int a call, so one draw fills the high 32 bits and another
    // the low 32. The cast comes before the shift because a 32-bit value cannot be shifted by 32.
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

double Options::effectiveSeconds() const {
    if (seconds > 0) return seconds;
    // runProgram asks for this value only when there is no window; with one it passes `seconds` on
    // as given, so the 30 s never close a window.
    return scriptPath.empty() ? 30.0 : 0.0;
}

std::optional<int> parseOptions(int argc, const char* const* argv, Options& out) {
    CLI::App cli{"minigames: a collection of touch-driven mini-games.", "minigames"};
    cli.footer(kScriptReference);
    cli.add_flag("--headless", out.headless,
                 "Run without a window (a run without a display, or of a build without the window, "
                 "is headless too)");
    cli.add_option("--store", out.storePath,
                   "The progress store file (default $XDG_DATA_HOME/minigames/store.db, "
                   "else ~/.local/share/minigames/store.db; \":memory:\" keeps nothing)")
        ->type_name("PATH");
    // The target is an optional, so an explicit --seed 0 stays distinct from no seed at all.
    cli.add_option("--seed", out.seed, "Seed of the random source (default 1 with --script, else fresh)")
        ->type_name("N");
    cli.add_option("--scene", out.scene, "After the build's first scene, load this scene by name")
        ->type_name("NAME");
    cli.add_option("--script", out.scriptPath, "Play the commands of this file (see SCRIPT FILES)")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    cli.add_option("--seconds", out.seconds,
                   "Stop after S seconds of unscaled time (headless: 60 frames a second; in a "
                   "window: real time, at most 1/3 s a frame; default: 30 headless without a "
                   "script, in a window until it is closed; with a script, the script ends "
                   "the run, or S seconds if sooner)")
        ->check(
            [](const std::string& text) -> std::string {
                char* end = nullptr;
                double v = std::strtod(text.c_str(), &end);
                // `end` must have reached the terminator, so "5s" is refused although strtod reads
                // a 5 from it. strtod also accepts "inf" and "nan", which isfinite turns away.
                bool ok = !text.empty() && *end == '\0' && std::isfinite(v) && v > 0;
                // An empty string tells CLI11 that the value is accepted.
                return ok ? "" : "\"" + text + "\" is not a number of seconds above 0";
            },
            "")
        ->type_name("S");
    cli.add_option("--screenshot", out.screenshotPath,
                   "When the run ends (the script is done or the --seconds have passed), write "
                   "the window's picture to this PNG file; needs a window")
        ->type_name("FILE");
    // Set before the option is added, because capture_default_str takes the value shown in the
    // help from the variable as it is at that moment.
    out.scenesDir = MINIGAMES_SCENES_DIR;
    cli.add_option("--scenes", out.scenesDir, "The scenes directory with its build.json (for tests)")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as a ParseError too, with code 0. exit prints the help or the error
        // and returns the code; its various error codes all become the documented 2.
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}

} // namespace app
