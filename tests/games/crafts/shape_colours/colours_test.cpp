// The colour bar and the colour stage: the shape's buttons and the bar's
// width, a colour's choice, the balls hit in any order, the bar after each
// colour and the box stage after the last.
#include <algorithm>
#include <string>

#include "games/crafts/shape_colours/color_blinker.h"
#include "platform/ui/ui_rect.h"
#include "shape_colours_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ShapeColoursScene;

// All six shapes load within one test. Each pass writes the key before the scene loads again, so
// the bar, the buttons and the container are looked up afresh after every load.
TEST_F(ShapeColoursScene, TheBarHoldsTheShapesColoursAndIs220AColourWide) {
    for (int shape = 0; shape < 6; ++shape) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        load({{"ShapeLevel", shape}});
        ASSERT_EQ(game().shape(), shape);
        std::vector<std::string> bar;
        for (auto& b : game().colorsLeft())
            bar.push_back(b->name);
        EXPECT_EQ(bar, kColours[shape]);
        for (const char* colour : {"Red", "Blue", "Yellow", "Green"}) {
            bool inShape = std::count(bar.begin(), bar.end(), colour) > 0;
            EXPECT_EQ(button(colour).activeSelf(), inShape) << colour;
        }
        auto rect = platform::uiScreenRect(at("Canvas/ColorBar/container"));
        ASSERT_TRUE(rect);
        // Dividing screen pixels by pixels per unit gives the width in canvas units, which holds
        // at any canvas scale: two colours give 440, three 660 and four 880.
        float unitsWide = rect->size().x / platform::uiPixelsPerUnit(at("Canvas/ColorBar/container")).x;
        EXPECT_NEAR(unitsWide, 220.0f * static_cast<float>(bar.size()), 1e-3);
        EXPECT_FALSE(at("ColorPointer").activeSelf());
        EXPECT_FALSE(at("BoxPointer").activeSelf());
    }
}

TEST_F(ShapeColoursScene, AChosenColourShowsItsGroupAndAnUnknownNameChangesNothing) {
    load({{"ShapeLevel", 1}});
    // The bar stays off until the last pile item is knocked away, so the sweep has to come before
    // any colour can be chosen.
    sweepPile();
    ASSERT_TRUE(on("Canvas/ColorBar"));

    // Shape 1 has Red, Blue and Yellow, so Green is a colour that only other shapes have, and
    // "red" shows that the match is case-sensitive.
    for (const char* name : {"Green", "red", ""}) {
        game().SelectionOfColors(name);
        EXPECT_TRUE(on("Canvas/ColorBar")) << name;
        EXPECT_EQ(game().colorsLeft().size(), 3u) << name;
        EXPECT_FALSE(at("ColorPointer").activeSelf()) << name;
        EXPECT_EQ(game().groupBalls(), 0) << name;
    }
    for (const std::string& c : colours())
        EXPECT_FALSE(group(c).activeSelf()) << c;

    click("Canvas/ColorBar/container/Blue");
    EXPECT_TRUE(group("Blue").activeSelf());
    EXPECT_FALSE(group("Red").activeSelf());
    EXPECT_EQ(game().groupBalls(), 7);
    EXPECT_FALSE(on("Canvas/ColorBar"));
    EXPECT_FALSE(button("Blue").activeSelf());
    EXPECT_TRUE(button("Red").activeSelf());
    EXPECT_TRUE(at("ColorPointer").activeSelf());
    // Blue is taken from the middle and the others keep their order. The size is asserted first
    // because the next lines index the list.
    ASSERT_EQ(game().colorsLeft().size(), 2u);
    EXPECT_EQ(game().colorsLeft().at(0)->name, "Red");
    EXPECT_EQ(game().colorsLeft().at(1)->name, "Yellow");
    EXPECT_EQ(errors(), "");
}

TEST_F(ShapeColoursScene, BallsHitInAnyOrderCountOnceAndTheBarReturnsAfterEachColour) {
    load({{"ShapeLevel", 0}});
    sweepPile();

    click("Canvas/ColorBar/container/Red");
    // The places are read before any hit, because a hit ball moves from its group to "Layer" and
    // the indexes of the remaining balls would shift.
    std::vector<Vec3> red = places(group("Red"));
    ASSERT_EQ(red.size(), 8u);
    // Back to front, every other ball first, and each one twice.
    std::vector<int> order = {7, 5, 3, 1, 6, 4, 2, 0};
    int hits = 0;
    for (int i : order) {
        hover(red[static_cast<std::size_t>(i)]);
        // The second hover lands slightly off the first, so the pointer really moves near a ball
        // already hit, yet the count must rise by one only.
        hover(red[static_cast<std::size_t>(i)] + Vec3{0.2f, 0, 0.2f});
        hits += 1;
        // The eighth hit completes the colour and puts the count back to 0, so the running count
        // can be compared only for hits 1 to 7.
        if (hits < 8) {
            EXPECT_EQ(game().groupHits(), hits);
        }
    }
    EXPECT_EQ(logLines("Ball 7"), 1);
    EXPECT_EQ(layer().childCount(), 8);
    EXPECT_EQ(game().groupHits(), 0); // the colour is done and Blue is left
    EXPECT_TRUE(on("Canvas/ColorBar"));
    EXPECT_TRUE(at("ColorPointer").activeSelf());
    EXPECT_FALSE(at("BoxPointer").activeSelf());
    SceneObject& ball = layer().child(0);
    EXPECT_EQ(ball.tag, "Player");
    EXPECT_EQ(ball.get<games::ColorBlinker>(), nullptr);
    EXPECT_FALSE(ball.need<platform::SphereCollider>().enabled());
    // The sweep plays one hit sound for each item but the last, and the eight red balls add one
    // each. itemsLeft still gives the pile's full count after the sweep.
    EXPECT_EQ(engine.trace().count("sound", "Sounds/Hit oneshot"),
              static_cast<std::size_t>(thrower().itemsLeft() - 1 + 8));

    // The drop: 4 up at the hit, back to its place in 1 s.
    click("Canvas/ColorBar/container/Blue");
    Vec3 first = places(group("Blue")).front();
    hover(first);
    // The eight red balls hold indexes 0 to 7, so the first blue ball hit is child 8.
    SceneObject& dropping = layer().child(8);
    // The hover runs two frames and the ball may already be falling, so the check asks for more
    // than 3 up, not exactly 4.
    EXPECT_GT(dropping.transform().position().y, first.y + 3);
    engine.runFor(1.05);
    EXPECT_NEAR(dropping.transform().position().y, first.y, 1e-4);
    EXPECT_NEAR(dropping.transform().position().x, first.x, 1e-4);

    // The first blue ball has already left the group, so this covers the other seven. The list is
    // a copy, which keeps the loop steady while hits take balls out of the group.
    for (Vec3 p : places(group("Blue")))
        hover(p);
    EXPECT_EQ(layer().childCount(), 16);
    EXPECT_FALSE(on("Canvas/ColorBar"));
    EXPECT_FALSE(at("ColorPointer").activeSelf());
    EXPECT_TRUE(at("BoxPointer").activeSelf());
    engine.step();
    for (int i = 0; i < layer().childCount(); ++i) {
        // The box pointer, where the last blue ball was, has already made that one a box.
        SceneObject& b = layer().child(i);
        if (b.tag == "Player") {
            EXPECT_TRUE(b.need<platform::SphereCollider>().enabled()) << b.name;
        }
    }
    EXPECT_EQ(errors(), "");
}

} // namespace
