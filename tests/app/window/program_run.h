// Small helpers of the tests that run the program under a virtual X server.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// Whether the shell finds the program.
inline bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The whole file; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program in its window under Xvfb, silent (SDL's dummy audio
// driver), with `arguments` (already quoted), its standard output and error
// written to out.txt and err.txt in `dir`. Returns the command and sets
// `status` to what it exited with. In a sanitizer build the display libraries
// (D-Bus, Mesa's driver) keep a few allocations to the end of the process: no
// leak check for them.
inline std::string runInWindow(const std::filesystem::path& dir, const std::string& arguments, int& status) {
    std::string command =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
        "timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' '" MINIGAMES_BINARY "' " +
        arguments + " > '" + (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
    status = std::system(command.c_str());
    return command;
}

} // namespace testing_support
