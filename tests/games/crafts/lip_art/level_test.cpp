// The level's content by "LipArtLevels", the label, Next's raise, the repair
// variant by "damageVal", and the mends: no covers, a negative or huge key.
#include <climits>
#include <string>

#include "lip_art_fixture.h"
#include "platform/render/renderer.h"

namespace {

using testing_support::LipArtScene;

struct LevelRow {
    int stored;  // "LipArtLevels" before the start
    int content; // num
    const char* label;
    int afterNext;
};

// Four covers; a key of 0 or less is written as 1 once the content is read.
const LevelRow kLevels[] = {
    {0, 0, "Level:1", 2},       {2, 2, "Level:2", 3},
    {3, 3, "Level:3", 4},       {4, 0, "Level:4", 5},
    {5, 1, "Level:5", 6},       {-3, 1, "Level:1", 2},                     // (-3 mod 4 + 4) mod 4
    {INT_MIN, 0, "Level:1", 2}, {INT_MAX, 3, "Level:2147483647", INT_MAX}, // the raise stops there
};

TEST_F(LipArtScene, TheKeyPicksTheContentAndTheLabelAndNextRaisesIt) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE("LipArtLevels " + std::to_string(row.stored));
        load({{"LipArtLevels", row.stored}});
        EXPECT_EQ(game().num, row.content);
        EXPECT_EQ(label(), row.label);

        game().NextButtonFun();
        EXPECT_EQ(storeInt("LipArtLevels"), row.afterNext);
        EXPECT_TRUE(engine.loadPending());
        engine.step();
        EXPECT_TRUE(engine.trace().has("scene", "LipArt"));
        EXPECT_EQ(errors(), "");
    }
}

// From a fresh store, Next after Next: content 0, 2, 3, 0, 1 with the label 1 to 5.
TEST_F(LipArtScene, AFreshStoreRunsThroughTheContentInTheKeysOrder) {
    load();
    const int contents[] = {0, 2, 3, 0, 1};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(game().num, contents[level - 1]) << "level " << level;
        EXPECT_EQ(label(), "Level:" + std::to_string(level));
        game().NextButtonFun();
        engine.step();
        engine.step();
    }
}

TEST_F(LipArtScene, TheVariantFlipsAtEveryStartReplaysIncluded) {
    load();
    EXPECT_TRUE(on("DamagedLips")) << "a fresh store starts with the hit variant";
    EXPECT_TRUE(on("Sponge"));
    EXPECT_FALSE(on("DryLips"));
    EXPECT_FALSE(on("BowlShelf/Bowl"));
    EXPECT_EQ(storeInt("damageVal"), 1);
    engine.runFor(12);
    EXPECT_FALSE(on("Canvas/Done")) << "the hit variant waits for its hits, not for the time";

    load(); // a replay
    EXPECT_TRUE(on("DryLips"));
    EXPECT_TRUE(on("BowlShelf/Bowl"));
    EXPECT_FALSE(on("DamagedLips"));
    EXPECT_FALSE(on("Sponge"));
    EXPECT_EQ(storeInt("damageVal"), 0);
    engine.runFor(9.9);
    EXPECT_FALSE(on("Canvas/Done"));
    engine.runFor(0.2);
    EXPECT_TRUE(on("Canvas/Done")) << "the gloss variant's Done comes after 10 s";

    load({{"damageVal", -7}}); // any value but 0 is the gloss variant
    EXPECT_TRUE(on("DryLips"));
    EXPECT_EQ(storeInt("damageVal"), 0);
    EXPECT_EQ(errors(), "");
}

// A scene without covers: one error line and no level, the label all the same.
TEST_F(LipArtScene, NoCoversIsOneErrorLineAndNoLevel) {
    engine.newScene("Bare");
    auto& label = engine.createObject("Label").add<platform::TextLabel>();
    auto& damaged = engine.createObject("Damaged");
    damaged.setActive(false);
    auto& game = engine.createObject("face2Lip").add<games::face2Lip>();
    game.LevelText = label.handleAs<platform::TextLabel>();
    game.damagedLip = {damaged.handle(), damaged.handle()};
    engine.store().setInt("LipArtLevels", 6);
    engine.store().setInt("damageVal", 1);
    engine.step();
    engine.step();
    ASSERT_EQ(engine.trace().count("error"), 1u) << errors();
    EXPECT_NE(errors().find("covers is empty"), std::string::npos) << errors();
    EXPECT_FALSE(game.hasLevel());
    EXPECT_FALSE(damaged.activeSelf()) << "no variant is shown";
    EXPECT_EQ(engine.store().getInt("damageVal"), 1) << "nor flipped";
    EXPECT_EQ(label.text, "Level:6");
}

} // namespace
