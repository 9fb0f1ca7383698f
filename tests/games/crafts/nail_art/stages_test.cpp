// Brushing paints Nail1 in the drawn colour only; the two in-game Next
// presses and the end screen's Next.
#include <set>

#include "nail_art_fixture.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

using platform::Color;
using platform::Vec3;
using testing_support::NailArtScene;

// Loads the real scene afresh in each test and drives it through the pointer, to see what a stroke
// paints, or by placing the tools directly, to fill the frame counts. The stages have to come in
// order: the clipping ends first, then brushing brings up Next, and the press of Next swaps Nail1
// and its brush for Nail2 and the pattern brush. The end screen's Next is called straight on the
// game object, with no stage played.
TEST_F(NailArtScene, BrushingPaintsTheNailInTheDrawnColourOnly) {
    load();
    clipAll();
    EXPECT_EQ(painted("Nail1"), nullptr);
    pressOnBrush(brush());
    dragBy(brush(), {0, 0.6f, 0}, {-1.0f, 2.4f, 0}, 40);
    lift();

    const platform::Texture* nail = painted("Nail1");
    ASSERT_NE(nail, nullptr);
    const Color drawn = game().colours[game().count]->color;
    std::set<int> others;
    int inDrawn = 0;
    // The comparison is exact, so a pixel blended from two colours would count neither as drawn
    // nor as foreign.
    for (const Color& c : nail->pixels) {
        if (c == drawn) ++inDrawn;
        for (int k = 0; k < kColours; ++k)
            if (k != game().count && c == game().colours[k]->color) others.insert(k);
    }
    EXPECT_GT(inDrawn, 500) << "a stroke across the nail";
    EXPECT_TRUE(others.empty()) << "the other colours' painters are in other groups";
    EXPECT_EQ(at("Finger/Nail1").need<platform::MeshRenderer>().sharedMaterial()->mainTexture, nail);
}

TEST_F(NailArtScene, TheFirstNextStartsThePatternStageAndTheSecondWins) {
    load();
    toPatternStage();
    games::NailArt& g = game();
    EXPECT_FLOAT_EQ(g.check, 0);
    EXPECT_FALSE(on("Brush"));
    EXPECT_TRUE(on("TextureBrush"));
    EXPECT_FALSE(on("Canvas/NextButton"));
    EXPECT_TRUE(on("Finger/Nail2"));
    EXPECT_FALSE(on("Finger/Nail1"));
    EXPECT_FALSE(at("Brush/paint").activeSelf());
    EXPECT_TRUE(on("TextureBrush/patren"));
    EXPECT_TRUE(on("Canvas/filui"));
    EXPECT_TRUE(at("Heart").need<platform::ParticleSystem>().isPlaying());

    // The pattern brush dabs the pattern onto the fresh nail.
    pressOnBrush(textureBrush());
    dragBy(textureBrush(), {0, 0.6f, 0}, {1.0f, 2.4f, 0}, 40);
    lift();
    ASSERT_NE(painted("Nail2"), nullptr);
    EXPECT_EQ(painted("Nail2")->width, g.Patrens[g.pt]->width);

    brushFrames(textureBrush(), kFramesToNext);
    // The button appears a frame after the count is full; without this step the click below would
    // come too early.
    engine.step();
    EXPECT_TRUE(texts("event", "ShowMyScreen").empty());
    click("Canvas/NextButton");
    EXPECT_FALSE(on("Canvas/NextButton"));
    EXPECT_FALSE(on("TextureBrush"));
    EXPECT_EQ(texts("event", "ShowMyScreen").size(), 1u);
    EXPECT_EQ(logLines("complete"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(NailArtScene, TheEndScreensNextRaisesTheLevelAndPlaysAgain) {
    load({{"NailArtLevel", 4}});
    game().NextButtonFunInUi();
    EXPECT_EQ(engine.store().getInt("NailArtLevel"), 5);
    EXPECT_TRUE(engine.loadPending());
    engine.step();
    EXPECT_EQ(engine.activeScene().name(), "Nail Art");
    // One line comes from load() and one from the reload that the step above carried out.
    EXPECT_EQ(texts("scene", "Nail Art").size(), 2u);
}

} // namespace
