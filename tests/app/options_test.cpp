// The command line: bad options are exit 2 with a message, --help documents
// the options and every script command, and the defaults.
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>

#include "app/options.h"

using app::Options;
using app::parseOptions;

namespace {

// Supplies the program name as argv[0], so a test lists only the real arguments. The result is an
// exit code when the run should end at once, or nullopt when it should go on.
std::optional<int> parse(std::initializer_list<const char*> args, Options& out) {
    std::vector<const char*> argv{"minigames"};
    argv.insert(argv.end(), args);
    return parseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

// Sets an environment variable for one scope.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because setenv or unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, which is a different state from setting it to an
        // empty string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable did not exist before, so it is removed again instead of
    // being left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(Options, ABadOptionIsExit2WithAMessage) {
    const std::initializer_list<const char*> cases[] = {
        {"--bogus"},
        {"--seed", "abc"},
        {"--seed"},
        {"--seconds", "-1"},
        {"--seconds", "0"},
        {"--seconds", "soon"},
        {"--script", "/no/such/file.script"},
        {"--scenes", "/no/such/dir"},
        {"stray"},
    };
    for (auto& args : cases) {
        // The label is just the first argument, so the three --seconds cases share one label in a
        // failure report.
        SCOPED_TRACE(*args.begin());
        // Fresh options for each case keep values parsed earlier from carrying over.
        Options o;
        testing::internal::CaptureStderr();
        auto code = parse(args, o);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2);
        EXPECT_FALSE(err.empty());
    }
}

TEST(Options, HelpIsExit0AndDocumentsOptionsAndScriptCommands) {
    Options o;
    // Help is expected on standard output, whereas the bad options above report on standard error.
    testing::internal::CaptureStdout();
    auto code = parse({"--help"}, o);
    std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Each entry is searched as plain text, operands included, so rewording a command's form in
    // the help fails here.
    for (const char* word : {"--headless",
                             "--store",
                             "--seed",
                             "--scene",
                             "--script",
                             "--seconds",
                             "--scenes",
                             "wait S",
                             "frames N",
                             "down X Y",
                             "move X Y",
                             "up ",
                             "tap X Y",
                             "drag X1 Y1 X2 Y2 S",
                             "tap-object PATH",
                             "down-object PATH",
                             "click PATH",
                             "rewarded watched|skipped|never",
                             "expect KIND [TEXT]",
                             "quit",
                             "EXIT CODES"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(Options, ValuesAndDefaults) {
    Options o;
    EXPECT_EQ(parse({"--headless", "--store", "/tmp/x.db", "--seed", "7", "--scene", "Game"}, o),
              std::nullopt);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.storePath, "/tmp/x.db");
    EXPECT_EQ(o.effectiveSeed(), 7u);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.scenesDir, MINIGAMES_SCENES_DIR);
    EXPECT_EQ(o.effectiveSeconds(), 30.0); // no script: a bounded run

    Options scripted;
    scripted.scriptPath = "play.script";
    EXPECT_EQ(scripted.effectiveSeconds(), 0.0); // the script decides
    EXPECT_EQ(scripted.effectiveSeed(), 1u);     // reproducible
    // An explicit limit wins over the script's default of 0.
    scripted.seconds = 2.5;
    EXPECT_EQ(scripted.effectiveSeconds(), 2.5);
}

TEST(Options, DefaultStoreLivesInTheUsersDataDirectory) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/me");
        EXPECT_EQ(Options::defaultStorePath(), "/data/me/minigames/store.db");
    }
    ScopedEnv home("HOME", "/home/me");
    // An unset, empty or relative XDG_DATA_HOME is ignored in favour of HOME. The cast gives the
    // braced list one element type, which a bare nullptr beside string literals would not.
    for (const char* unset : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unset);
        EXPECT_EQ(Options::defaultStorePath(), "/home/me/.local/share/minigames/store.db");
    }
    // Destructors run in reverse order: this one puts back "/home/me", then the outer `home`
    // restores the value from before the test.
    ScopedEnv noHome("HOME", nullptr);
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Options::defaultStorePath(), ":memory:");
}
