// The tools' drags (picked by name, put back or left at the release) and the
// counting of brush frames inside the box over the nail.
#include <optional>

#include "games/crafts/nail_art/cliper_drag.h"
#include "nail_art_fixture.h"
#include "platform/render/animator.h"

namespace {

using platform::Vec3;
using testing_support::NailArtScene;

// The two brushes carry a DragKnife and the clipper a CliperDrag. The first lookup may come back
// null, which is what sends the clipper on to the second.
bool dragging(platform::SceneObject& tool) {
    if (auto* knife = tool.get<games::DragKnife>()) return knife->isMouseDrag;
    return tool.need<games::CliperDrag>().isMouseDrag;
}

TEST_F(NailArtScene, APressTakesHoldOnlyOfTheToolOfItsOwnName) {
    load();
    // With both brushes switched on by hand, all three tools are up at once, and each press can be
    // checked against the tools it must leave alone.
    brush().setActive(true);
    textureBrush().setActive(true);
    pressOn(cliper(), {});
    EXPECT_TRUE(dragging(cliper()));
    EXPECT_FALSE(dragging(brush())) << "the ray hit the clipper, not the brush";
    EXPECT_FALSE(dragging(textureBrush()));
    lift();

    pressOnBrush(brush());
    EXPECT_TRUE(dragging(brush()));
    EXPECT_FALSE(dragging(cliper()));
    lift();

    engine.input().press(screenPoint({0, 1.6f, 0})); // the nail: no collider of a tool
    engine.step();
    for (auto* tool : {&cliper(), &brush(), &textureBrush()})
        EXPECT_FALSE(dragging(*tool)) << tool->name;
    lift();
}

TEST_F(NailArtScene, AtTheReleaseTheClipperAndBrushGoBackAndTheTextureBrushStays) {
    load();
    brush().setActive(true);
    textureBrush().setActive(true);
    struct Case {
        const char* path;
        Vec3 grip;
        bool returns;
    };
    const Case cases[] = {
        {"Cliper", {}, true}, {"Brush", {0, 0.6f, 0}, true}, {"TextureBrush", {0, 0.6f, 0}, false}};
    for (const Case& c : cases) {
        platform::SceneObject& tool = at(c.path);
        // Held by value, since the drag moves the tool and both the offset and the return are
        // measured from here.
        const Vec3 start = tool.transform().position();
        pressOn(tool, c.grip);
        dragBy(tool, c.grip, {0.4f, 0.5f, 0}, 10);
        Vec3 moved = tool.transform().position();
        EXPECT_NEAR(moved.x, start.x + 0.4f, 0.02f) << c.path << " follows the pointer";
        EXPECT_NEAR(moved.y, start.y + 0.5f, 0.02f) << c.path;
        EXPECT_NEAR(moved.z, start.z, 1e-4f) << c.path << " keeps its depth";
        // The trace still holds the stops of earlier cases, so only a rise across this release
        // counts.
        std::size_t stops = texts("haptic", "stop").size();
        lift();
        Vec3 after = tool.transform().position();
        // The return must be exact in x and y. The texture brush, dragged by 0.4 and 0.5, has to
        // differ in at least one of them.
        EXPECT_EQ(after.x == start.x && after.y == start.y, c.returns) << c.path;
        EXPECT_EQ(texts("haptic", "stop").size() > stops, tool.get<games::DragKnife>() != nullptr)
            << c.path << ": a brush's release stops the continuous haptic";
    }
}

// The rows run in order on one brush, each starting where the last left it: "still" stays at (0.9,
// 2.8), inside the box, so only the lack of movement keeps it from counting. The left and bottom
// edges are outside: x -1 and y 0.5 do not count, while -0.99 and 0.51 do.
TEST_F(NailArtScene, FramesCountOnlyMovingInsideTheBox) {
    load();
    brush().setActive(true);
    struct Case {
        const char* what;
        std::optional<Vec3> to; // none: not moved
        bool counts;
    };
    // clang-format off
    const Case cases[] = {
        {"moved inside", Vec3{0, 1.5f, -0.5f}, true},
        {"moved again inside", Vec3{0.9f, 2.8f, -0.5f}, true},
        {"still", std::nullopt, false},
        {"left of the box", Vec3{-1, 1.5f, -0.5f}, false},
        {"above it", Vec3{0, 2.9f, -0.5f}, false},
        {"below it", Vec3{0, 0.5f, -0.5f}, false},
        {"back inside", Vec3{-0.99f, 0.51f, -0.5f}, true},
    };
    // clang-format on
    games::NailArt& g = game();
    auto& animator = brush().need<platform::Animator>();
    for (const Case& c : cases) {
        float before = g.check;
        std::size_t haptics = texts("haptic", "continuous").size();
        if (c.to) brush().transform().setPosition(*c.to);
        engine.step();
        // A counted frame adds 0.008 to check and starts one continuous haptic; any other frame
        // does neither.
        EXPECT_FLOAT_EQ(g.check - before, c.counts ? 0.008f : 0) << c.what;
        EXPECT_EQ(texts("haptic", "continuous").size() - haptics, c.counts ? 1u : 0u) << c.what;
        if (c.counts) {
            EXPECT_TRUE(animator.enabled()) << c.what;
        }
    }
}

// At 0.008 a frame, 112 frames bring check to 0.896 and the 113th to 0.904, past the 0.9 that
// shows the button. The second stage counts up again from zero.
TEST_F(NailArtScene, HundredThirteenFramesShowNextAndTheSecondStageShowsItAgain) {
    load();
    clipAll();
    games::NailArt& g = game();
    brushFrames(brush(), kFramesToNext - 1);
    EXPECT_FALSE(on("Canvas/NextButton"));
    brushFrames(brush(), 1);
    engine.step();
    EXPECT_GE(g.check, 0.9f);
    EXPECT_TRUE(on("Canvas/NextButton"));
    EXPECT_EQ(g.next(), 1);
    brushFrames(brush(), 20); // brushing on only raises check
    // By now check is near 133 * 0.008 = 1.064, yet next() has not moved.
    EXPECT_EQ(g.next(), 1);

    click("Canvas/NextButton");
    // Without this reset the texture brush would start above 0.9 and the button would not have to
    // be earned again.
    EXPECT_FLOAT_EQ(g.check, 0);
    EXPECT_FALSE(on("Canvas/NextButton"));
    brushFrames(textureBrush(), kFramesToNext - 1);
    EXPECT_FALSE(on("Canvas/NextButton"));
    EXPECT_EQ(g.next(), 1);
    brushFrames(textureBrush(), 1);
    engine.step();
    EXPECT_TRUE(on("Canvas/NextButton"));
    // Only the second stage's button raises next(); the first left it at 1.
    EXPECT_EQ(g.next(), 2);
    EXPECT_EQ(errors(), "");
}

} // namespace
