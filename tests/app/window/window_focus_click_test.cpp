// The program in its window under a virtual X server, clicked by a fake
// mouse: the click that gives the window the focus (as a click-to-focus
// window manager does when another window has it) reaches the game like
// every other click. Skipped without xvfb-run, xauth, xdotool and xmessage,
// or when the program was built without its window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/components.h"
#include "platform/key_value_store.h"
#include "platform/loader/scene_library.h"
#include "platform/ui/ui_rect.h"
#include "program_run.h"

using namespace platform;
using testing_support::onPath;
using testing_support::readFile;

namespace {

// The centre of a scene's UI object as fractions of the screen, from the top left.
Vec2 centreFraction(const std::string& scene, const std::string& path) {
    app::registerAllComponents();
    EngineOptions options;
    options.screen = {1080, 1920};
    Engine engine(options);
    engine.setSceneSource(std::make_unique<SceneLibrary>(MINIGAMES_SCENES_DIR));
    if (!engine.loadSceneNow(scene)) throw std::runtime_error(scene + " does not load");
    SceneObject* o = engine.activeScene().findPath(path);
    if (!o) throw std::runtime_error(path + " is not in " + scene);
    Vec2 c = uiScreenRect(*o)->centre();
    return {c.x / options.screen.x, 1 - c.y / options.screen.y};
}

} // namespace

TEST(WindowFocusClick, TheClickThatFocusesTheWindowIsNotLost) {
#ifndef MINIGAMES_PROGRAM_HAS_WINDOW
    GTEST_SKIP() << "the program is built without its window";
#endif
    for (const char* tool : {"xvfb-run", "xauth", "xdotool", "xmessage"})
        if (!onPath(tool)) GTEST_SKIP() << "needs " << tool << " (Debian xvfb, xauth, xdotool, x11-utils)";

    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "window-focus-click";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Vec2 add = centreFraction("WeaponDestruction", "GameCanvas/CoinBar/AddCoinsButton");
    // Another window takes the focus; the first of three clicks on the add-coins
    // button focuses the game's window and presses in the same moment.
    std::ofstream(dir / "clicks.sh") << "'" MINIGAMES_BINARY "' --store '" << (dir / "store.db").string()
                                     << "' --scene WeaponDestruction --seconds 60 &\n"
                                        "game=$!\n"
                                        "win=$(xdotool search --sync --name '^minigames$' | head -1)\n"
                                        "xmessage -geometry +0+0 other & other=$!\n"
                                        "xwin=$(xdotool search --sync --name '^xmessage$' | head -1)\n"
                                        "sleep 1\n"
                                        "xdotool windowfocus --sync \"$xwin\"\n"
                                        "eval $(xdotool getwindowgeometry --shell \"$win\")\n"
                                        "xdotool mousemove --sync $((X + WIDTH * "
                                     << static_cast<int>(add.x * 1000) << " / 1000)) $((Y + HEIGHT * "
                                     << static_cast<int>(add.y * 1000)
                                     << " / 1000))\n"
                                        "sleep 0.3\n"
                                        "xdotool windowfocus \"$win\" click 1\n"
                                        "sleep 0.4; xdotool click 1; sleep 0.4; xdotool click 1; sleep 0.4\n"
                                        "kill \"$other\"; kill -TERM \"$game\"; wait \"$game\"\n";
    // Its own range of server numbers: the screenshot test may start one at the same moment.
    // SDL_AUDIODRIVER=dummy: the test makes no sound.
    std::string command =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" timeout 120 "
        "xvfb-run -a -n 150 -s '-screen 0 1280x1024x24' sh '" +
        (dir / "clicks.sh").string() + "' > '" + (dir / "out.txt").string() + "' 2> '" +
        (dir / "err.txt").string() + "'";
    int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << command << "\n" << readFile(dir / "err.txt") << readFile(dir / "out.txt");

    KeyValueStore store((dir / "store.db").string());
    EXPECT_EQ(store.getInt("Coins"), 300) << "each of the three clicks pays 100";
    std::filesystem::remove_all(dir);
}
