// Placement of UI rectangles on screen: anchors, pivot, position, size, nesting,
// local scale and the canvas's scale to the screen.
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Builds small UI hierarchies and compares the screen rectangles they yield with edges worked out
// by hand. Each test or table case makes its own UiFixture, so no screen size or object carries
// over. Rectangles are worked out in canvas units and then multiplied by the canvas's scale
// factor, which is 1 on the 1080 x 1920 screen and 0.5 on a 540 x 960 one.
struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    ScreenRect expected; // on the 1080 x 1920 screen
};

void expectRect(const ScreenRect& got, const ScreenRect& want, const char* what) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 1e-3) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 1e-3) << what;
}

TEST(UiRect, PlacesByAnchorsPivotPositionAndSize) {
    // Each side is the span between the anchors plus size, and position moves the pivot from its
    // place in that span. With a margin, the width is 1080 - 40 = 1040 about x = 540, so 20 to
    // 1060. With the pivot at the bottom left and anchors at the top right, the left edge is 1080
    // - 200 = 880.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{490, 935}, {590, 985}}},
        {"offset from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 50},
         {{500, 915}, {600, 965}}},
        {"bottom-left pivot at the top-right anchor",
         {1, 1},
         {1, 1},
         {0, 0},
         {-200, -100},
         {50, 50},
         {{880, 1820}, {930, 1870}}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -80},
         {{20, 40}, {1060, 1880}}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, {{0, 30}, {1080, 230}}},
    };
    for (const auto& c : cases) {
        testing_support::UiFixture f;
        auto& o = f.engine.createObject("E", &f.canvas->object());
        auto& r = o.add<UiRect>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.position = c.position;
        r.size = c.size;
        auto got = r.screenRect();
        // Stops here when there is no rectangle, since the next line dereferences the result.
        ASSERT_TRUE(got) << c.what;
        expectRect(*got, c.expected, c.what);
    }
}

TEST(UiRect, NestsInsideTheParentsRectangleAndItsScale) {
    testing_support::UiFixture f;
    auto& panel = f.element("Panel", {100, 200}, {400, 300});
    panel.transform().setLocalScale({2, 2, 1}); // about its bottom-left pivot
    auto& inner = f.engine.createObject("Inner", &panel);
    auto& r = inner.add<UiRect>();
    r.anchorMin = {1, 1};
    r.anchorMax = {1, 1};
    r.pivot = {1, 1};
    r.size = {50, 20};
    // The panel doubles to 800 x 600 and its top-right corner lands on (900, 800). The inner
    // rectangle is doubled too, to 100 x 40, and hangs from that corner, so its minimum is (800,
    // 760).
    expectRect(*r.screenRect(), {{100 + 700, 200 + 560}, {900, 800}}, "corner of a scaled panel");

    // An object without a rectangle fills its parent's; its centre is what scripts tap.
    auto& filler = f.engine.createObject("Filler", &panel);
    expectRect(*uiScreenRect(filler), {{100, 200}, {900, 800}}, "filler");
    EXPECT_EQ(*uiScreenCentre(filler), (Vec2{500, 500}));

    // The probe's object is made without a parent, so the result is empty rather than a point at
    // zero.
    EXPECT_FALSE(uiScreenCentre(f.probe->object())) << "not under a canvas";
}

// The width asked for is the final one, whatever the anchors span: 660 units are 330 px here. Over
// the whole panel size.x must come to 660 - 400 = 260, over its right half to 660 - 200 = 460. The
// panel itself covers x from 50 to 250 px, and the pivot decides which way the bar grows.
TEST(UiRect, SetWidthKeepsTheAnchorsAndMakesThatWidth) {
    // Under a 400-unit-wide panel, on a half-size screen (0.5 px a unit).
    const struct {
        const char* what;
        float anchorMinX, anchorMaxX, pivotX;
        float left, right; // screen x after setWidth(220 * 3)
    } cases[] = {
        {"fixed, centred", 0.5f, 0.5f, 0.5f, 50 + 100 - 165, 50 + 100 + 165},
        {"fixed at the left edge, grows rightwards", 0, 0, 0, 50, 50 + 330},
        {"stretched over the panel", 0, 1, 0.5f, 50 + 100 - 165, 50 + 100 + 165},
        {"stretched over its right half", 0.5f, 1, 0, 50 + 100, 50 + 100 + 330},
    };
    for (const auto& c : cases) {
        testing_support::UiFixture f;
        f.engine.setScreenSize({540, 960});
        auto& panel = f.element("Panel", {100, 200}, {400, 300});
        auto& o = f.engine.createObject("Bar", &panel);
        auto& r = o.add<UiRect>();
        r.anchorMin = {c.anchorMinX, 0.5f};
        r.anchorMax = {c.anchorMaxX, 0.5f};
        r.pivot = {c.pivotX, 0.5f};
        // A starting width other than zero shows that setWidth replaces it instead of adding to
        // it; the height of 40 must survive.
        r.size = {-30, 40};
        r.setWidth(660);
        // Moving the anchors together would also give the right width, but the bar would then stop
        // following its parent's size.
        EXPECT_EQ(r.anchorMin.x, c.anchorMinX) << c.what;
        EXPECT_EQ(r.anchorMax.x, c.anchorMaxX) << c.what;
        EXPECT_EQ(r.size.y, 40) << c.what;
        auto got = r.screenRect();
        ASSERT_TRUE(got) << c.what;
        EXPECT_NEAR(got->min.x, c.left, 1e-3) << c.what;
        EXPECT_NEAR(got->max.x, c.right, 1e-3) << c.what;
    }
}

TEST(UiRect, CanvasScalesTheReferenceResolutionToTheScreen) {
    testing_support::UiFixture f;
    f.engine.setScreenSize({540, 960});
    EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 0.5f);
    auto& e = f.element("E", {100, 200}, {400, 300});
    // Position and size are both halved: the far corner (500, 500) in canvas units is drawn at
    // (250, 250).
    expectRect(*uiScreenRect(e), {{50, 100}, {250, 250}}, "half-size screen");

    // A wider screen fits the height; the canvas grows sideways in canvas units.
    f.engine.setScreenSize({2160, 1920});
    // Width alone would allow a factor of 2160 / 1080 = 2, height only 1920 / 1920 = 1. The factor
    // is 1, so the canvas becomes 2160 units wide and things anchored to its right edge move out
    // with it.
    EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(f.canvas->size(), (Vec2{2160, 1920}));
}

} // namespace
