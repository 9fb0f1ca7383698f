// Taps: a spoiled item under the finger jumps off the belt, earns 0.025 of
// progress and is gone 2 s later without reaching the end; nothing else
// reacts, nor a spoiled item more than 100 units from the camera.
#include <functional>

#include "platform/camera.h"
#include "red_chilli_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::RedChilliScene;

TEST_F(RedChilliScene, ATappedSpoiledItemJumpsOffAndIsGoneWithoutReachingTheEnd) {
    load();
    SceneObject& spoiled = item("Spoiled 1");
    // Close to the end: without the tap it would arrive within a second.
    ASSERT_TRUE(runUntil([&] { return spoiled.transform().position().z < -1.5f; }, 10));
    Vec3 before = spoiled.transform().localPosition();
    // Cleared just before the tap, so the haptic entries compared below can only come from the tap
    // or from what follows it.
    engine.trace().clear();
    tapOn(spoiled);
    EXPECT_FLOAT_EQ(game().Fil, 0.025f);
    EXPECT_EQ(texts("haptic"), (std::vector<std::string>{"preset success"}));
    EXPECT_FALSE(spoiled.need<platform::BoxCollider>().enabled());
    engine.runFor(0.45);
    Vec3 lifted = spoiled.transform().localPosition();
    EXPECT_NEAR(lifted.y, 1.5f, 0.05f);
    EXPECT_NEAR(lifted.z, before.z, 0.05f) << "the lift keeps its place on the belt";
    // 0.45 s and 1.6 s make 2.05 s since the tap, just past the 2 s after which the item goes.
    // Left alone it would have arrived by then, so a full count and five hearts show that it did
    // not.
    engine.runFor(1.6);
    EXPECT_FALSE(exists("Belt/Set1/Spoiled 1"));
    EXPECT_EQ(game().count, 5);
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_EQ(texts("haptic").size(), 1u) << "the end took no heart";
    EXPECT_EQ(errors(), "");
}

TEST_F(RedChilliScene, TwoTappedItemsAddTheirShares) {
    load();
    tapOn(item("Spoiled 1"));
    tapOn(item("Spoiled 2"));
    EXPECT_FLOAT_EQ(game().Fil, 0.05f);
}

// `arrange` changes the freshly loaded scene before the tap; an empty one leaves it as loaded.
struct Untouched {
    const char* what;
    const char* name;
    std::function<void(SceneObject&)> arrange;
};

TEST_F(RedChilliScene, OnlySpoiledItemsWithinOneHundredUnitsReact) {
    const Untouched cases[] = {
        {"a good item", "Good 1", {}},
        {"the end marker", "End",
         [](SceneObject& end) {
             end.transform().setLocalPosition({0, 0.05f, 10.5f});
         }},
        {"a spoiled item beyond 100 units", "Spoiled 1",
         [](SceneObject&) {
             platform::Transform& camera = platform::Camera::main()->transform();
             // Moving straight back along the view keeps the item in sight: one that was d units
             // ahead is now d + 100 ahead, so it can still be tapped but lies out of reach.
             camera.setPosition(camera.position() - camera.forward() * 100);
         }},
    };
    for (const Untouched& c : cases) {
        SCOPED_TRACE(c.what);
        load();
        SceneObject& o = item(c.name);
        if (c.arrange) c.arrange(o);
        engine.trace().clear();
        // Read after `arrange`, so that a move made there does not count as a reaction. The
        // position is local to the item set, which leaves the belt's own travel out of the exact
        // comparison below.
        Vec3 before = o.transform().localPosition();
        tapOn(o);
        // Longer than the 0.45 s in which a tapped spoiled item has risen by 1.5, so a jump would
        // show in y.
        engine.runFor(0.6);
        EXPECT_EQ(game().Fil, 0);
        EXPECT_FALSE(engine.trace().has("haptic"));
        EXPECT_TRUE(o.need<platform::BoxCollider>().enabled());
        Vec3 after = o.transform().localPosition();
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.z, before.z);
    }
}

} // namespace
