// Which level a stored key picks: the object shown, the liquids' colour, the
// label, and what a hold does on each kind of level.
#include <set>
#include <string>

#include "platform/physics/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "squeeze_fixture.h"

namespace {

using testing_support::SqueezeScene;

enum class Kind { Liquid, Cat, Dry };

struct LevelRow {
    // The stored key may lie outside the ten objects. It wraps into 0 to 9, so 12 shows object 2
    // and -1 shows object 9, where a bare % 10 would give -1.
    int level;
    // Stored apart from the level and used for the label alone: level 12 with number 3 reads
    // "Level:3". Zero or less counts as 1.
    int number;
    int object;
    Kind kind;
    const char* liquid; // the liquids' material once the level is set up
    const char* label;
};

const LevelRow kLevels[] = {
    {0, 0, 0, Kind::Liquid, "SqueezeLiquidPink", "Level:1"},
    {12, 3, 2, Kind::Liquid, "SqueezeLiquidGreen", "Level:3"},
    {4, 5, 4, Kind::Liquid, "SqueezeLiquidPurple", "Level:5"},
    {5, 6, 5, Kind::Cat, "SqueezeLiquid", "Level:6"},
    {16, 17, 6, Kind::Cat, "SqueezeLiquid", "Level:17"},
    {7, 8, 7, Kind::Dry, "SqueezeLiquid", "Level:8"},
    {-1, -4, 9, Kind::Dry, "SqueezeLiquid", "Level:1"},
};

// The renderer must have a material. The result refers to that material's own name, so it lasts
// only as long as the material does.
const std::string& materialOf(const platform::SceneObject& o) {
    return o.need<platform::SkinnedMeshRenderer>().sharedMaterial()->name;
}

TEST_F(SqueezeScene, TheStoredLevelPicksTheObjectTheLiquidColourAndTheLabel) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE("SqueezeLevel " + std::to_string(row.level));
        load({{"SqueezeLevel", row.level}, {"SqueezeLevelNumber", row.number}});
        EXPECT_EQ(game().levelNum(), row.object);
        EXPECT_EQ(shownObject(), row.object);
        EXPECT_EQ(label(), row.label);
        // Loading also repairs the stored number: 0 and -4 are written back as 1, while a positive
        // number stays as it was.
        EXPECT_EQ(storeInt("SqueezeLevelNumber"), row.number <= 0 ? 1 : row.number);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(materialOf(water(i)), row.liquid);
            EXPECT_FALSE(water(i).activeSelf());
        }
        // The spray takes the liquid's colour; elsewhere it keeps the scene's white.
        platform::Color spray = at("Liquid/watrpt").need<platform::ParticleRenderer>().material()->color;
        // objcolours is indexed on liquid rows alone, so a cat or dry object needs no entry there.
        EXPECT_TRUE(spray == (row.kind == Kind::Liquid ? game().objcolours[row.object]->color
                                                       : platform::Color::white()));
        EXPECT_TRUE(at("Canvas/taphold").activeSelf());
        EXPECT_FALSE(at("Canvas/taptap").activeSelf());
        EXPECT_EQ(errors(), "");
    }
}

// A second of holding on each kind of level.
TEST_F(SqueezeScene, AHoldSquashesTheObjectOnlyOnLiquidAndCatLevelsAndSpraysOnlyOnLiquidOnes) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE("SqueezeLevel " + std::to_string(row.level));
        load({{"SqueezeLevel", row.level}});
        // Drops what the load wrote, so the sound checks below see the hold alone.
        engine.trace().clear();
        // Thirty frames at 100/60 each bring the squeeze to 50, well short of a win.
        press(30);
        auto& spray = at("Liquid/watrpt").need<platform::ParticleSystem>();
        EXPECT_EQ(spray.isPlaying(), row.kind == Kind::Liquid);
        EXPECT_EQ(spray.particleCount() > 0, row.kind == Kind::Liquid);
        EXPECT_EQ(engine.trace().has("sound", "Sounds/sound play SqueezeSqueeze"), row.kind == Kind::Liquid);
        EXPECT_EQ(engine.trace().has("sound", "Sounds/CatSound play SqueezeMeow"), row.kind == Kind::Cat);
        EXPECT_EQ(water(1).activeSelf(), row.kind == Kind::Liquid);
        float object = weight(levelObject(row.object));
        switch (row.kind) {
        case Kind::Liquid:
            EXPECT_NEAR(hand(), 50, 0.01f);
            // Compared exactly: the object and the liquid must carry the hand's own weight, not
            // just one near 50.
            EXPECT_EQ(object, hand());
            EXPECT_EQ(weight(water(3)), hand());
            break;
        case Kind::Cat:
            EXPECT_EQ(hand(), 100);
            EXPECT_EQ(object, 100);
            // A cat's full weight is set without the growing squeeze, which therefore stays at 0
            // even with the hand at 100.
            EXPECT_EQ(game().squeeze(), 0);
            break;
        case Kind::Dry:
            EXPECT_NEAR(hand(), 50, 0.01f);
            EXPECT_EQ(object, 0) << "a dry object keeps its shape";
            break;
        }
        // The box goes down on dry levels too, although the object there keeps its shape; only a
        // cat leaves the target at 4.2.
        EXPECT_EQ(game().boxTarget() < 4.2f, row.kind != Kind::Cat);
        release();
        EXPECT_FALSE(spray.isPlaying());
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(SqueezeScene, EachLoadPicksOneOfTheThreeBackgrounds) {
    // The set drops repeats, so the twelve loads must between them bring up all three names and no
    // fourth.
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        load();
        const platform::Sprite* sprite = at("BG").need<platform::SpriteRenderer>().sprite;
        ASSERT_NE(sprite, nullptr);
        seen.insert(sprite->name);
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"SqueezeBackground1", "SqueezeBackground2", "SqueezeBackground3"}));
}

} // namespace
