// The program in its window under a virtual X server with SDL's dummy audio
// driver: a pop is played and mixed on the device's thread, nothing is heard,
// and the run goes on to its end after one line that says so. Skipped without
// xvfb-run and xauth, or when the program was built without its window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

using testing_support::onPath;
using testing_support::readFile;

TEST(WindowSound, WithTheDummyDriverARunPlaysItsSoundsSilentlyAfterOneLine) {
#ifndef MINIGAMES_PROGRAM_HAS_WINDOW
    GTEST_SKIP() << "the program is built without its window";
#endif
    if (!onPath("xvfb-run") || !onPath("xauth"))
        GTEST_SKIP() << "needs xvfb-run and xauth (Debian xvfb, xauth)";

    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "window-sound";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "pop.script") << "wait 1\nclick Canvas/pannel/Red\nwait 0.3\n"
                                         "tap-object Toys/Red/red/Toy/Layer/Bubble 1\nwait 0.5\n"
                                         "expect sound Bubble 1 play PopItPop\n";
    int status = 0;
    std::string command =
        testing_support::runInWindow(dir,
                                     "--store '" + (dir / "store.db").string() +
                                         "' --scene PopIt --script '" + (dir / "pop.script").string() + "'",
                                     status);
    std::string err = readFile(dir / "err.txt");
    ASSERT_EQ(status, 0) << command << "\n" << err << readFile(dir / "out.txt");
    // The display's libraries may have their say; the program says one thing.
    std::istringstream lines(err);
    std::vector<std::string> ours;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("minigames:")) ours.push_back(line);
    EXPECT_EQ(ours,
              std::vector<std::string>{"minigames: no sound: SDL's dummy audio driver plays to no speaker"})
        << err;
    std::filesystem::remove_all(dir);
}
