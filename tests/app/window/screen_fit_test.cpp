// Keeping the portrait aspect in any window and mapping the pointer into the
// game's rectangle.
#include <gtest/gtest.h>

#include "app/window/screen_fit.h"

using namespace app::window;

TEST(ScreenFit, TheGameTakesTheLargestCentredRectangleOfItsAspect) {
    struct Case {
        PixelSize drawable;
        Viewport want;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},     // the window has the aspect
        {{1080, 960}, {270, 0, 540, 960}},  // too wide: bars left and right
        {{540, 1200}, {0, 120, 540, 960}},  // too tall: bars above and below
        {{1081, 1921}, {0, 0, 1081, 1921}}, // a pixel off: no bar of one pixel's width
        {{0, 960}, {0, 0, 0, 0}},           // minimised
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitAspect(c.drawable), c.want) << c.drawable.width << "x" << c.drawable.height;
}

TEST(ScreenFit, AResizedWindowKeepsTheAspectFollowingTheSideThatChangedMore) {
    struct Case {
        PixelSize before, now, want;
    };
    const Case cases[] = {
        {{540, 960}, {540, 1200}, {675, 1200}}, // taller: the width follows
        {{540, 960}, {720, 960}, {720, 1280}},  // wider: the height follows
        {{540, 960}, {600, 1400}, {788, 1400}}, // both, the height more
        {{540, 960}, {450, 800}, {450, 800}},   // already of the aspect
        {{540, 960}, {451, 800}, {451, 800}},   // within a pixel: left alone, no resize loop
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepAspect(c.before, c.now), c.want) << c.now.width << "x" << c.now.height;
}

TEST(ScreenFit, TheFirstWindowFitsTheDesktopInPortrait) {
    EXPECT_EQ(initialWindowSize({1920, 1080}), (PixelSize{540, 960}));
    EXPECT_EQ(initialWindowSize({1280, 1024}), (PixelSize{531, 944}));
    EXPECT_EQ(initialWindowSize({1366, 600}), (PixelSize{293, 520}));
    PixelSize small = initialWindowSize({200, 2000}); // narrow: the width decides
    EXPECT_LE(small.width, 200);
}

TEST(ScreenFit, PointerPositionsBecomeGamePixelsFromTheBottomLeft) {
    // A plain window of the aspect: only y turns over.
    Viewport full = fitAspect({540, 960});
    EXPECT_EQ(toScreen({0, 0}, {540, 960}, {540, 960}, full), (platform::Vec2{0, 960}));
    EXPECT_EQ(toScreen({100, 900}, {540, 960}, {540, 960}, full), (platform::Vec2{100, 60}));
    // Twice as many drawable pixels as window points (a high-density display).
    Viewport dense = fitAspect({1080, 1920});
    EXPECT_EQ(toScreen({100, 900}, {540, 960}, {1080, 1920}, dense), (platform::Vec2{200, 120}));
    // Bars at the sides: the game starts 270 pixels in.
    Viewport barred = fitAspect({1080, 960});
    EXPECT_EQ(toScreen({270, 960}, {1080, 960}, {1080, 960}, barred), (platform::Vec2{0, 0}));
    EXPECT_EQ(toScreen({100, 480}, {1080, 960}, {1080, 960}, barred).x, -170); // on a bar: outside
}
