// The program in its window under a virtual X server (Xvfb, Mesa's software
// rasteriser): it starts at the splash, reaches the main menu and draws it.
// The Play button's colour must show where the main menu's scene data puts
// the button, and not just below it. Skipped without xvfb-run and xauth, or
// when the program was built without its window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/components.h"
#include "platform/loader/scene_library.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "png_reader.h"
#include "program_run.h"

using namespace platform;
using testing_support::onPath;
using testing_support::readFile;

namespace {

// The main menu laid out on a screen of this size: the Play button's screen
// rectangle and the colour its picture is drawn in.
struct PlayButton {
    ScreenRect rect;
    Color color;
};

PlayButton playButtonOn(Vec2 screen) {
    app::registerAllComponents();
    EngineOptions options;
    options.screen = screen;
    Engine engine(options);
    engine.setSceneSource(std::make_unique<SceneLibrary>(MINIGAMES_SCENES_DIR));
    if (!engine.loadSceneNow("MainMenu")) throw std::runtime_error("the MainMenu scene does not load");
    for (Button* b : engine.findComponents<Button>())
        for (const Binding& binding : b->onPress)
            if (binding.operation == "OnClickBtnPlay") {
                const Image* image = b->object().get<Image>();
                if (!image) throw std::runtime_error("the Play button has no picture");
                Color c = image->color;
                if (image->sprite && image->sprite->texture) {
                    Color t = image->sprite->texture->color;
                    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
                }
                return {*uiScreenRect(b->object()), c};
            }
    throw std::runtime_error("no button of the main menu calls OnClickBtnPlay");
}

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const app::window::RgbImage& image, Vec2 screen) {
    int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    int y =
        std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1); // rows from the top
    auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

bool near(Rgb p, Color c) {
    auto close = [](int v, float want) {
        return std::abs(v - static_cast<int>(std::lround(want * 255))) <= 6;
    };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

} // namespace

TEST(WindowScreenshot, TheMainMenuIsDrawnWithThePlayButtonWhereTheSceneHasIt) {
#ifndef MINIGAMES_PROGRAM_HAS_WINDOW
    GTEST_SKIP() << "the program is built without its window";
#endif
    if (!onPath("xvfb-run") || !onPath("xauth"))
        GTEST_SKIP() << "needs xvfb-run and xauth (Debian xvfb, xauth)";

    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "window-screenshot";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The splash fills its bar and then loads the main menu.
    std::ofstream(dir / "menu.script") << "wait 6\nexpect scene MainMenu\n";
    // In a sanitizer build the display libraries (D-Bus, Mesa's driver) keep
    // a few allocations to the end of the process: no leak check for them.
    std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" timeout 120 "
                          "xvfb-run -a -s '-screen 0 1280x1024x24' '" MINIGAMES_BINARY "'"
                          " --store '" +
                          (dir / "store.db").string() + "' --script '" + (dir / "menu.script").string() +
                          "' --screenshot '" + (dir / "menu.png").string() + "' > '" +
                          (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
    int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << command << "\n" << readFile(dir / "err.txt") << readFile(dir / "out.txt");

    std::string error;
    app::window::RgbImage shot = testing_support::readPng((dir / "menu.png").string(), error);
    ASSERT_EQ(error, "");
    ASSERT_GT(shot.width, 0);
    EXPECT_LT(shot.width, shot.height) << "a portrait window";

    PlayButton play = playButtonOn({static_cast<float>(shot.width), static_cast<float>(shot.height)});
    ASSERT_EQ(play.color.a, 1.0f) << "the check below wants an opaque button";
    // A grid over the button, kept off its edges: the label covers only part of it.
    int matching = 0, samples = 0;
    Vec2 size = play.rect.size();
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j, ++samples)
            if (near(pixelAt(shot, {play.rect.min.x + size.x * static_cast<float>(i) / 10,
                                    play.rect.min.y + size.y * static_cast<float>(j) / 10}),
                     play.color))
                ++matching;
    EXPECT_GE(matching, samples * 6 / 10)
        << matching << " of " << samples << " points have the button's colour";
    // Just outside the button, below and beside it, is something else.
    Vec2 centre = play.rect.centre();
    EXPECT_FALSE(near(pixelAt(shot, {centre.x, play.rect.min.y - 8}), play.color));
    EXPECT_FALSE(near(pixelAt(shot, {play.rect.max.x + 8, centre.y}), play.color));
    std::filesystem::remove_all(dir);
}
