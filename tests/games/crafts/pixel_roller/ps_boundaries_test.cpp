// A sprite kept inside an orthographic view (x -4.5..4.5, y -8..8 on the
// 1080 x 1920 screen): its box stays on screen, its z untouched.
#include <gtest/gtest.h>

#include "app/components.h"
#include "games/crafts/pixel_roller/ps_boundaries_orthographic.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Builds a bare scene with a camera and one sprite, puts the sprite at each row's first position,
// steps once and compares where it ended with the second.
struct ClampRow {
    platform::Vec3 placed, kept;
};

// A sprite one unit by two: half-extents 0.5 and 1.
const ClampRow kClamps[] = {
    {{0, 0, 3}, {0, 0, 3}},       {{10, 0, 3}, {4, 0, 3}},      {{-10, -20, -2}, {-4, -7, -2}},
    {{3.9f, 7, 0}, {3.9f, 7, 0}}, {{4.2f, 7.5f, 1}, {4, 7, 1}},
};

TEST(PSBoundariesOrthographic, KeepsTheSpritesBoxOnScreen) {
    app::registerAllComponents();
    platform::Engine engine;
    engine.newScene("Bounds");
    auto& cameraObject = engine.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -20});
    auto& camera = cameraObject.add<platform::Camera>();
    camera.orthographic = true;
    // Half the height of the view; half the width follows from the screen, 8 * 1080 / 1920 = 4.5.
    camera.orthographicSize = 8;
    platform::Sprite sprite;
    sprite.rect = {0, 0, 100, 200};
    auto& hint = engine.createObject("Hint");
    hint.add<platform::SpriteRenderer>().sprite = &sprite;
    hint.add<games::PSBoundariesOrthographic>().MainCamera = camera.handleAs<platform::Camera>();
    engine.step();
    // The limits are the view's less the half-extents: x stops at 4.5 - 0.5 = 4 and y at 8 - 1 =
    // 7, so (4.2, 7.5) goes to (4, 7), while (3.9, 7) stays.
    for (const ClampRow& row : kClamps) {
        hint.transform().setPosition(row.placed);
        engine.step();
        platform::Vec3 p = hint.transform().position();
        EXPECT_NEAR(p.x, row.kept.x, 1e-4f);
        EXPECT_NEAR(p.y, row.kept.y, 1e-4f);
        EXPECT_EQ(p.z, row.kept.z);
    }
}

} // namespace
