// What creation draws and sets: the colour index for the paint group, the
// brush's materials and the pattern; the level key and its label.
#include <climits>
#include <set>

#include "nail_art_fixture.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sphere_painter.h"
#include "platform/ui/text_label.h"

namespace {

using testing_support::NailArtScene;

// Plays the scene until two different indices have come up, 40 plays at most, and checks whichever
// index was drawn against everything it selects. The set keeps only distinct draws, so a colour
// that never changed would use up all 40 plays and fail at the last check.
TEST_F(NailArtScene, TheDrawnIndexPicksTheGroupTheBrushMaterialsAndThePattern) {
    std::set<int> drawn;
    for (int play = 0; play < 40 && drawn.size() < 2; ++play) {
        load();
        games::NailArt& g = game();
        // A copy, so the checks after NextButtonFun still compare with the index drawn at load.
        const int i = g.count;
        SCOPED_TRACE("colour " + std::to_string(i));
        // A failed bound ends the test here, because i indexes colours and Patrens below.
        ASSERT_GE(i, 0);
        ASSERT_LT(i, kColours);
        drawn.insert(i);
        EXPECT_EQ(g.pt, i);
        EXPECT_EQ(g.colour(), g.colours[i]);
        EXPECT_EQ(at("Finger/Nail1").need<platform::PaintableTexture>().group, i);
        const auto& slots = brush().need<platform::SkinnedMeshRenderer>().sharedMaterials();
        ASSERT_EQ(slots.count(), 2);
        EXPECT_EQ(slots[0]->name, "NailArtHandle") << "its first material stays first";
        EXPECT_EQ(slots[1], g.colours[i]);

        g.NextButtonFun(); // the pattern stage, straight away
        EXPECT_EQ(at("Finger/Nail2").need<platform::PaintableTexture>().texture(), g.Patrens[i]);
        platform::PaintBlend blend = at("TextureBrush/patren").need<platform::SpherePainter>().blendMode();
        EXPECT_EQ(blend.number, platform::PaintBlend::kTextureTimesColour);
        EXPECT_EQ(blend.texture, g.Patrens[i]);
        EXPECT_EQ(blend.color, platform::Color::white());
        EXPECT_EQ(at("Finger/Nail2").need<platform::MeshRenderer>().sharedMaterial(), g.colours[i]);
    }
    EXPECT_GE(drawn.size(), 2u) << "every play draws the colour anew";
    EXPECT_EQ(errors(), "");
}

TEST_F(NailArtScene, TheLevelKeyIsOneAtLeastAndTheLabelShowsIt) {
    struct Row {
        int stored;
        int after;
    };
    // A stored level of zero or less becomes 1, so -7 gives the label "Level:1"; a positive one
    // stays as it is, and INT_MAX must come back with nothing added to it.
    const Row rows[] = {{0, 1}, {-7, 1}, {INT_MIN, 1}, {1, 1}, {5, 5}, {INT_MAX, INT_MAX}};
    for (const Row& r : rows) {
        load({{"NailArtLevel", r.stored}});
        EXPECT_EQ(engine.store().getInt("NailArtLevel"), r.after) << r.stored;
        EXPECT_EQ(at("Canvas/LevelText").need<platform::TextLabel>().text,
                  "Level:" + std::to_string(r.after));
    }
    // Asked of the last row's scene: next() is 1 even with INT_MAX stored.
    EXPECT_EQ(game().next(), 1);
}

} // namespace
