// The colour "GrenadeC" picks: the body's slot 0, each fragment's slot 1 (slot
// 2 on "1"), that colour's smoke alone; the reload stores the next colour.
#include "grenade_fixture.h"

namespace testing_support {
namespace {

const char* const kColourNames[] = {"GrenadeGreen", "GrenadeRed", "GrenadeBlue", "GrenadeYellow",
                                    "GrenadePurple"};
const char* const kSmoke[] = {"Grenade/Frag/Smoke Green", "Grenade/Frag/Smoke Red", "Grenade/Frag/Smoke Blue",
                              "Grenade/Frag/Smoke Yellow", "Grenade/Frag/Smoke Purple"};

struct ColourCase {
    int stored;
    int colour; // the colour shown
    int next;   // stored by the reload
};

class GrenadeColourTest : public GrenadeScene, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(GrenadeColourTest, TheStoredColourPaintsTheGrenadeAndTheReloadStoresTheNext) {
    const ColourCase& c = GetParam();
    load({{"GrenadeC", c.stored}});
    EXPECT_EQ(game().colour(), c.colour);
    EXPECT_EQ(slotName(at("Grenade/Body"), 0), kColourNames[c.colour]);
    for (int k = 0; k < kPieces; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        SceneObject& p = piece(k);
        int slot = p.name == "1" ? 2 : 1;
        EXPECT_EQ(slotName(p, slot), kColourNames[c.colour]);
        EXPECT_EQ(slotName(p, 0), "GrenadeInside");
        if (slot == 2) {
            EXPECT_EQ(slotName(p, 1), "GrenadeInside");
        }
    }
    for (int i = 0; i < kColours; ++i)
        EXPECT_EQ(at(kSmoke[i]).activeSelf(), i == c.colour) << kSmoke[i];

    game().SceneReload();
    EXPECT_EQ(engine.store().getInt("GrenadeC"), c.next);
    engine.run(2); // the load at the frame's end, the start in the next
    EXPECT_EQ(game().colour(), c.next);
    EXPECT_EQ(slotName(at("Grenade/Body"), 0), kColourNames[c.next]);
    EXPECT_EQ(errors(), "");
}

// A stored value outside the five colours still picks one of them.
INSTANTIATE_TEST_SUITE_P(Colours, GrenadeColourTest,
                         ::testing::Values(ColourCase{0, 0, 1}, ColourCase{1, 1, 2}, ColourCase{2, 2, 3},
                                           ColourCase{3, 3, 4}, ColourCase{4, 4, 0}, ColourCase{7, 2, 3},
                                           ColourCase{-1, 4, 0}));

} // namespace
} // namespace testing_support
