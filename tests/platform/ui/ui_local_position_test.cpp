// Rectangles placed by their local position: the transform's local x and y
// are the pivot's offset from the parent's pivot (a canvas's centre for its
// own children), in step with the anchored position both ways, so tweens and
// code moving the transform move what is drawn and hit.
#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

struct Placed {
    SceneObject* object;
    UiRect* rect;
};

// A 100 x 100 element at the canvas's centre anchors, in a 400 x 300 panel
// whose pivot is its bottom-left corner at (100, 200) on the canvas.
struct PlacedFixture : testing_support::UiFixture {
    PlacedFixture() {
        panel = &element("Panel", {100, 200}, {400, 300});
        UiRect& r = panel->need<UiRect>();
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        r.position = {-440, -760}; // bottom left at (100, 200)
    }
    Placed place(SceneObject& parent, Vec2 anchor, Vec2 pivot, Vec2 position, float z = 0) {
        auto& o = engine.createObject("E", &parent);
        o.transform().setLocalPosition({999, 999, z}); // what a scene wrote before: overwritten
        auto& r = o.add<UiRect>();
        r.anchorMin = r.anchorMax = anchor;
        r.pivot = pivot;
        r.position = position;
        r.size = {100, 100};
        r.byLocalPosition = true;
        r.keepInStep();
        return {&o, &r};
    }
    SceneObject* panel = nullptr;
};

Vec2 xy(const SceneObject& o) {
    Vec3 p = o.transform().localPosition();
    return {p.x, p.y};
}

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST(UiLocalPosition, IsThePivotsOffsetFromTheParentsPivot) {
    struct Case {
        const char* what;
        bool inPanel;
        Vec2 anchor, pivot, position, local, screenMin;
    } cases[] = {
        {"canvas centre", false, {0.5f, 0.5f}, {0.5f, 0.5f}, {-32, -163}, {-32, -163}, {458, 747}},
        {"canvas bottom left", false, {0, 0}, {0, 0}, {10, 20}, {-530, -940}, {10, 20}},
        {"panel top right", true, {1, 1}, {1, 1}, {-5, -5}, {395, 295}, {395, 395}},
        {"panel centre", true, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {200, 160}, {250, 310}},
    };
    for (const auto& c : cases) {
        PlacedFixture f;
        Placed p = f.place(c.inPanel ? *f.panel : f.canvas->object(), c.anchor, c.pivot, c.position, 7);
        expectNear(xy(*p.object), c.local, c.what);
        EXPECT_EQ(p.object->transform().localPosition().z, 7) << c.what << ": z is left alone";
        expectNear(p.rect->screenRect()->min, c.screenMin, c.what);

        // Moved by its transform: drawn there at once, `position` reads it back after a frame.
        p.object->transform().setLocalPosition({c.local.x + 30, c.local.y - 40, 7});
        expectNear(p.rect->screenRect()->min, c.screenMin + Vec2{30, -40}, c.what);
        f.engine.step();
        expectNear(p.rect->position, c.position + Vec2{30, -40}, c.what);
        expectNear(p.rect->screenRect()->min, c.screenMin + Vec2{30, -40}, c.what);

        // Moved by its anchored position: the transform follows.
        p.rect->position = c.position;
        expectNear(p.rect->screenRect()->min, c.screenMin, c.what);
        f.engine.step();
        expectNear(xy(*p.object), c.local, c.what);
    }
}

TEST(UiLocalPosition, ATweenMovesWhatIsDrawnAndHitAndItsLocalYReadsBack) {
    PlacedFixture f;
    Placed p = f.place(f.canvas->object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-32, -163});
    p.object->add<Image>();
    localMoveTo(*p.object, {-32, 166, 0}, 1).ease(Ease::Linear);
    f.engine.runFor(0.5);
    float y = p.object->transform().localPosition().y;
    EXPECT_GT(y, -10);
    EXPECT_LT(y, 10);
    EXPECT_NEAR(p.rect->screenRect()->centre().y, 960 + y, 1e-3);
    f.engine.runFor(0.6);
    EXPECT_FLOAT_EQ(p.object->transform().localPosition().y, 166);
    EXPECT_FLOAT_EQ(p.rect->position.y, 166);
    auto& ui = f.engine.service<UiSystem>();
    EXPECT_EQ(ui.hitTest({508, 960 + 166}), p.object);
    EXPECT_EQ(ui.hitTest({508, 960 - 163}), nullptr) << "nothing left where it started";
}

TEST(UiLocalPosition, AResizedParentKeepsTheAnchoredPositionAndMovesTheTransform) {
    PlacedFixture f;
    Placed p = f.place(f.canvas->object(), {1, 1}, {1, 1}, {-10, -10});
    expectNear(xy(*p.object), {530, 950}, "before");
    f.engine.setScreenSize({2160, 1920}); // the canvas grows sideways to 2160 x 1920 units
    f.engine.step();
    expectNear(p.rect->position, {-10, -10}, "anchored position kept");
    expectNear(xy(*p.object), {1070, 950}, "after");
    expectNear(p.rect->screenRect()->max, {2150, 1910}, "drawn at the corner");
}

TEST(UiLocalPosition, OffTheTransformPlaysNoPartAndIsLeftAsItIs) {
    PlacedFixture f;
    auto& e = f.element("Plain", {10, 20}, {50, 50});
    e.transform().setLocalPosition({300, 400, 1});
    f.engine.step();
    EXPECT_EQ(e.transform().localPosition(), (Vec3{300, 400, 1}));
    expectNear(uiScreenRect(e)->min, {10, 20}, "placed by its rectangle alone");
}

} // namespace
