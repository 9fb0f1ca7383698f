// The program in its window under a virtual X server (Xvfb, Mesa's software
// rasteriser): it starts at the splash, reaches the main menu and draws it.
// The Play button's colour must show where the main menu's scene data puts
// the button, and not just below it. Skipped without xvfb-run and xauth, or
// when the program was built without its window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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

// Plays `script` in the program's window under Xvfb, in a fresh folder of the
// test's own, and reads back the screenshot it writes at the end; a failed
// run or an unreadable picture fails the test (shot.width stays 0).
app::window::RgbImage screenshotAfter(const std::string& name, const std::string& script) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("window-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "run.script") << script;
    int status = 0;
    std::string command = testing_support::runInWindow(
        dir,
        "--store '" + (dir / "store.db").string() + "' --script '" + (dir / "run.script").string() +
            "' --screenshot '" + (dir / "shot.png").string() + "'",
        status);
    std::string error;
    app::window::RgbImage shot;
    if (status != 0)
        ADD_FAILURE() << command << "\n" << readFile(dir / "err.txt") << readFile(dir / "out.txt");
    else if (shot = testing_support::readPng((dir / "shot.png").string(), error); !error.empty())
        ADD_FAILURE() << error;
    std::filesystem::remove_all(dir);
    return shot;
}

} // namespace

TEST(WindowScreenshot, TheMainMenuIsDrawnWithThePlayButtonWhereTheSceneHasIt) {
#ifndef MINIGAMES_PROGRAM_HAS_WINDOW
    GTEST_SKIP() << "the program is built without its window";
#endif
    if (!onPath("xvfb-run") || !onPath("xauth"))
        GTEST_SKIP() << "needs xvfb-run and xauth (Debian xvfb, xauth)";

    // The splash fills its bar and then loads the main menu.
    app::window::RgbImage shot = screenshotAfter("menu", "wait 6\nexpect scene MainMenu\n");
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
}

// The selection screen draws each game tile's picture: where the weapon
// game's tile is, the screenshot shows that picture (most points of a grid over
// it come out near the picture's own pixel there), not one flat colour.
TEST(WindowScreenshot, TheSelectionScreenDrawsTheTilesPictureWhereTheTileIs) {
#ifndef MINIGAMES_PROGRAM_HAS_WINDOW
    GTEST_SKIP() << "the program is built without its window";
#endif
    if (!onPath("xvfb-run") || !onPath("xauth"))
        GTEST_SKIP() << "needs xvfb-run and xauth (Debian xvfb, xauth)";

    // The list scrolls once on entry and comes to rest at its top.
    app::window::RgbImage shot =
        screenshotAfter("tiles", "wait 4.5\nclick MenuCanvas/Play\nwait 3.5\nexpect scene selectionscreen\n");
    ASSERT_GT(shot.width, 0);

    app::registerAllComponents();
    EngineOptions options;
    options.screen = {static_cast<float>(shot.width), static_cast<float>(shot.height)};
    Engine engine(options);
    engine.setSceneSource(std::make_unique<SceneLibrary>(MINIGAMES_SCENES_DIR));
    ASSERT_TRUE(engine.loadSceneNow("selectionscreen"));
    engine.runFor(3);
    SceneObject* tile = engine.activeScene().findPath("SelectionCanvas/TileList/Content/WeaponDestruction");
    ASSERT_NE(tile, nullptr);
    const Image* image = tile->get<Image>();
    ASSERT_TRUE(image && image->sprite && image->sprite->texture);
    const Texture& picture = *image->sprite->texture;
    ASSERT_FALSE(picture.pixels.empty()) << "the tile's texture is a picture";
    ScreenRect rect = *uiScreenRect(*tile);

    // A grid over the tile's upper part, clear of its label and edges.
    int matching = 0, samples = 0;
    std::set<int> colours;
    for (int i = 1; i < 10; ++i)
        for (int j = 4; j < 10; ++j, ++samples) {
            float u = static_cast<float>(i) / 10, v = static_cast<float>(j) / 10;
            Rgb p = pixelAt(shot, {rect.min.x + rect.size().x * u, rect.min.y + rect.size().y * v});
            colours.insert(p.r / 16 * 256 + p.g / 16 * 16 + p.b / 16);
            const Color& want =
                picture.pixels[static_cast<std::size_t>(v * (picture.height - 1)) * picture.width +
                               static_cast<std::size_t>(u * (picture.width - 1))];
            auto close = [](int got, float c) { return std::abs(got - static_cast<int>(c * 255)) <= 40; };
            if (close(p.r, want.r) && close(p.g, want.g) && close(p.b, want.b)) ++matching;
        }
    EXPECT_GE(colours.size(), 3u) << "a picture, not a flat colour";
    EXPECT_GE(matching, samples * 7 / 10) << matching << " of " << samples << " points show the picture";
}
