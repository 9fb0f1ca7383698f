// The box stage and the finish: each placed ball hit becomes a box with a
// burst in its colour; the finish runs once, when the boxes number the
// children of "Layer": the spin, "Base" down, the key raised and the win 3 s
// later.
#include <string>

#include "platform/physics/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "shape_colours_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ShapeColoursScene;

TEST_F(ShapeColoursScene, EveryPlacedBallBecomesABoxAndTheLastOneFinishesOnce) {
    load({{"ShapeLevel", 0}});
    sweepPile();
    for (const std::string& colour : colours())
        placeColour(colour);
    ASSERT_TRUE(at("BoxPointer").activeSelf());
    int balls = layer().childCount();
    ASSERT_EQ(balls, 16);

    // Hits that are no ball in play change nothing.
    int before = game().boxes();
    game().ChangeinBoxShape({});
    SceneObject& done = layer().child(balls - 1); // the box pointer's first, where the last ball was
    ASSERT_EQ(done.tag, "Finish");
    game().ChangeinBoxShape(done.handle());
    EXPECT_EQ(game().boxes(), before);

    for (int i = 0; i < balls - 1; ++i)
        hover(layer().child(i).transform().position());
    EXPECT_EQ(game().boxes(), balls);
    EXPECT_EQ(logLines("16 : : 1"), 1);
    EXPECT_EQ(logLines("16 : : 16"), 1);
    EXPECT_EQ(logLines("Done Everything"), 1);
    EXPECT_EQ(storeInt("ShapeLevel"), 1);
    EXPECT_EQ(engine.trace().count("sound", "Sounds/BreakPop oneshot ShapeColorsPop"), 16u);

    SceneObject& box = layer().child(0);
    EXPECT_EQ(box.need<platform::MeshFilter>().mesh, platform::assets().find<platform::Mesh>("Cube"));
    EXPECT_NEAR(box.transform().localPosition().y, 0.5f, 1e-4);
    ASSERT_EQ(box.childCount(), 1);
    SceneObject& burst = box.child(0);
    EXPECT_EQ(burst.need<platform::ParticleRenderer>().sharedMaterial(),
              box.need<platform::MeshRenderer>().material());
    EXPECT_EQ(box.need<platform::MeshRenderer>().material()->color,
              platform::assets().find<platform::Material>("ShapeColorsRed")->color);
    EXPECT_TRUE(burst.need<platform::ParticleSystem>().isPlaying());

    // A hit past the count stops before the finish.
    SceneObject& stray = engine.createObject("Stray");
    stray.tag = "Player";
    game().ChangeinBoxShape(stray.handle());
    EXPECT_EQ(logLines("Done Everything"), 1);
    EXPECT_EQ(storeInt("ShapeLevel"), 1);

    engine.runFor(0.6);
    EXPECT_NEAR(at("Base").transform().localPosition().y, -5, 1e-4);
    EXPECT_TRUE(platform::isTweening(layer()));
    engine.runFor(2.3);
    EXPECT_FALSE(engine.trace().has("event", "ShowMyScreen"));
    EXPECT_FALSE(platform::isTweening(layer())); // forth and back, 1 s each
    engine.runFor(0.2);
    EXPECT_EQ(engine.trace().count("event", "ShowMyScreen"), 1u);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_EQ(errors(), "");
}

} // namespace
