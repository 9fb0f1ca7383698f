// The stack built at start: the kind picked by "Slice", its 40 slices spaced
// by the kind's factor below its start height, every fifth (1, 6, ... 36)
// from the second template, each at a random whole-degree yaw; a kind of
// another name builds none.
#include <cmath>
#include <set>

#include "chainsaw_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ChainsawScene;

struct StackCase {
    int sliceKey;
    const char* kind;
    const char* first;
    const char* second;
    float top;    // the first slice's height
    float bottom; // the 40th slice's
    float spacing;
};

TEST_F(ChainsawScene, TheSliceKeyPicksTheStackAndItsFortySlices) {
    const StackCase cases[] = {
        {0, "Kiwi", "KiwiSlice", "KiwiSliceGold", 1.34f, -10.75f, 0.31f},
        {1, "Coin", "CoinSlice", "CoinSliceSilver", 1.48f, -7.88f, 0.24f},
        {2, "Pancake", "PancakeSlice", "PancakeSliceGolden", 1.48f, -7.88f, 0.24f},
        // A stored value outside the three wraps into them.
        {5, "Pancake", "PancakeSlice", "PancakeSliceGolden", 1.48f, -7.88f, 0.24f},
        {-3, "Kiwi", "KiwiSlice", "KiwiSliceGold", 1.34f, -10.75f, 0.31f},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(std::string("Slice ") + std::to_string(c.sliceKey));
        loadKind(c.sliceKey);
        for (const char* kind : {"Kiwi", "Coin", "Pancake"})
            EXPECT_EQ(at(kind).activeSelf(), std::string(kind) == c.kind) << kind;
        EXPECT_EQ(stack().name, c.kind);
        EXPECT_NEAR(game().posFactor, c.spacing, 1e-6f);

        auto made = slices();
        ASSERT_EQ(made.size(), 40u);
        EXPECT_NEAR(made.front()->transform().localPosition().y, c.top, 1e-4f);
        EXPECT_NEAR(made.back()->transform().localPosition().y, c.bottom, 1e-4f);
        EXPECT_NEAR(game().lastPos, c.bottom, 1e-4f);
        std::set<int> yaws;
        for (int i = 0; i < 40; ++i) {
            SceneObject& slice = *made[static_cast<std::size_t>(i)];
            EXPECT_EQ(slice.name, i % 5 == 0 ? c.second : c.first) << "slice " << i + 1;
            EXPECT_NEAR(slice.transform().localPosition().y, c.top - c.spacing * static_cast<float>(i),
                        1e-4f);
            Vec3 place = slice.transform().localPosition();
            EXPECT_EQ(place.x, 0);
            EXPECT_EQ(place.z, 0);
            float yaw = slice.transform().localEulerAngles().y;
            EXPECT_NEAR(yaw, std::round(yaw), 1e-3f) << "slice " << i + 1;
            EXPECT_TRUE(slice.activeInHierarchy());
            yaws.insert(static_cast<int>(std::round(yaw)) % 360);
        }
        EXPECT_GT(yaws.size(), 20u) << "the yaws are drawn, not one for all";
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(ChainsawScene, TheTemplatesStayOffAndUntouched) {
    load();
    EXPECT_FALSE(at("Templates").activeSelf());
    for (auto& t : at("Templates").children())
        EXPECT_FALSE(t->activeInHierarchy()) << t->name;
    EXPECT_EQ(at("Templates/KiwiSlice").transform().localPosition(), Vec3{});
}

TEST_F(ChainsawScene, AKindOfAnotherNameBuildsNoStackAndEndsOnlyAtTheFinish) {
    app::registerAllComponents();
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    ASSERT_TRUE(engine.loadSceneNow("Chainsaw")) << errors();
    at("Kiwi").name = "Melon"; // before the controller's start
    engine.step();
    EXPECT_EQ(stack().name, "Melon");
    EXPECT_TRUE(slices().empty());
    EXPECT_EQ(game().obj, nullptr);

    // The blade passes the forbidden wedges' heights only while they face away;
    // here it is set down at the finish.
    sawAt(at("Melon/Finish").transform().localPosition().y);
    press();
    ASSERT_TRUE(runUntil([&] { return game().isGameOver; }, 1));
    EXPECT_EQ(knife().cuts(), 0);
    engine.runFor(4.1);
    EXPECT_EQ(texts("store"), (std::vector<std::string>{"Score 0", "Slice 1"}));
    EXPECT_EQ(errors(), "");
}

} // namespace
