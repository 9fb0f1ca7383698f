// The end of the belt: good items count and drop into the bin, each spoiled
// item takes the last heart left, the end marker wins the play and the fifth
// lost heart loses it.
#include "platform/physics/rigid_body.h"
#include "red_chilli_fixture.h"

namespace {

using platform::RigidBody;
using platform::SceneObject;
using testing_support::RedChilliScene;

TEST_F(RedChilliScene, AGoodItemThatArrivesCountsAndDrops) {
    load();
    SceneObject& good = item("Good 1");
    ASSERT_TRUE(runUntil([this] { return game().totalcount == 1; }, 10));
    // The bar starts at 0.1 and the arrival adds 0.02.
    EXPECT_FLOAT_EQ(game().Fillamount, 0.12f);
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/Good play RedChillisGood"));
    // Losing its parent takes the item off the belt, and switching from kinematic to gravity lets
    // it fall. Both are needed for the checks on z and y below.
    EXPECT_EQ(good.parent(), nullptr);
    EXPECT_FALSE(good.need<RigidBody>().isKinematic);
    EXPECT_TRUE(good.need<RigidBody>().useGravity);
    EXPECT_EQ(heartsShown(), 5);
    // The count rises at the arrival, but its label is read only after one more frame.
    engine.step();
    EXPECT_EQ(at("Canvas/Ui/Countertext").need<platform::TextLabel>().text, "1");
    float z = good.transform().position().z;
    engine.runFor(1);
    EXPECT_LT(good.transform().position().y, -2) << "it fell into the bin";
    EXPECT_NEAR(good.transform().position().z, z, 0.2f) << "the belt no longer carries it";
    // With the frame and the second above this makes about 5.07 s since the arrival, just past the
    // 5 s the item has left.
    engine.runFor(4.05);
    EXPECT_FALSE(exists("Good 1")) << "gone 5 s after it arrived";
}

TEST_F(RedChilliScene, EachSpoiledItemTakesTheLastHeartAndTheFifthLosesThePlay) {
    load({}, 0.4f);
    for (int lost = 1; lost <= 4; ++lost) {
        ASSERT_TRUE(runUntil([&] { return game().count == 5 - lost; }, 10)) << lost;
        // Hearts go from the highest number down: with two lost, 1 to 3 show and 4 and 5 are
        // hidden.
        for (int heart = 1; heart <= 5; ++heart)
            EXPECT_EQ(heartShown(heart), heart <= 5 - lost) << lost << " lost, heart " << heart;
        EXPECT_FALSE(game().ended());
    }
    EXPECT_EQ(texts("haptic").size(), 4u);
    EXPECT_TRUE(beltPlaying());
    ASSERT_TRUE(runUntil([this] { return game().count == 0; }, 10));
    // The play ends in the frame after the count reaches 0, so the panels are checked one step
    // later.
    engine.step();
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(shown("Canvas/LoseUi"));
    EXPECT_FALSE(shown("Canvas/WinUi"));
    EXPECT_FALSE(shown("Canvas/Ui"));
    EXPECT_FALSE(beltSoundPlaying());
    EXPECT_TRUE(engine.trace().has("sound", "Conveyor/conveyor1 stop"));
    EXPECT_FALSE(beltPlaying());
    // An item still on the belt serves as the gauge: its place and the texture's offset must both
    // be unchanged after 3 s.
    float z = item("Good 12").transform().position().z;
    float offset = game().beltOffset();
    engine.runFor(3);
    EXPECT_EQ(item("Good 12").transform().position().z, z) << "the belt has stopped";
    EXPECT_EQ(game().beltOffset(), offset) << "and its texture with it";
    EXPECT_FLOAT_EQ(storedBar(), 0.4f) << "a loss keeps the bar";
    EXPECT_EQ(errors(), "");
}

TEST_F(RedChilliScene, TheEndMarkerWinsThePlay) {
    load();
    SceneObject& end = item("End");
    // Brought ahead of the other items, the marker arrives before anything else can change the
    // hearts or the good count, so the bar's 0.02 is its own.
    end.transform().setLocalPosition({0, 0.05f, 10.5f}); // in front of the first item
    ASSERT_TRUE(runToTheEnd(10));
    EXPECT_TRUE(game().End);
    EXPECT_FLOAT_EQ(game().Fillamount, 0.12f);
    EXPECT_EQ(end.parent(), nullptr);
    EXPECT_FALSE(end.need<RigidBody>().isKinematic);
    EXPECT_TRUE(shown("Canvas/WinUi"));
    EXPECT_FALSE(shown("Canvas/LoseUi"));
    EXPECT_FALSE(shown("Canvas/Ui"));
    EXPECT_FALSE(beltSoundPlaying());
    EXPECT_FALSE(beltPlaying());
    EXPECT_EQ(game().totalcount, 0) << "the marker is no good item";
}

// The marker beside the spoiled item that takes the last heart: both arrive
// in one step, and the play is lost.
TEST_F(RedChilliScene, HeartsRunningOutAsTheMarkerArrivesLoseThePlay) {
    load();
    // Setting the count does not hide any hearts, so hearts 2 to 5 are switched off by hand to
    // match the one that is left.
    game().count = 1;
    engine.step();
    for (int heart = 2; heart <= 5; ++heart)
        at("Canvas/Ui/Hearts/Heart " + std::to_string(heart)).setActive(false);
    // Their near faces level: the spoiled chilli is 1.1 long, the marker 0.4 deep.
    platform::Vec3 spoiled = item("Spoiled 1").transform().localPosition();
    // Half of 1.1 is 0.55 and half of 0.4 is 0.2. Moving the marker's centre 0.35 nearer puts both
    // near faces at the spoiled item's z minus 0.55.
    item("End").transform().setLocalPosition({0, 0.05f, spoiled.z - 0.35f});
    ASSERT_TRUE(runToTheEnd(10));
    // Both endings are now set at once, the marker's flag and the empty hearts. The loss takes
    // precedence when the panel is chosen.
    EXPECT_TRUE(game().End);
    EXPECT_EQ(game().count, 0);
    engine.step();
    EXPECT_TRUE(shown("Canvas/LoseUi"));
    EXPECT_FALSE(shown("Canvas/WinUi"));
}

// Changed on purpose: a spoiled item that arrives with no heart left hides
// nothing, leaves the count at 0 and drops like the others.
TEST_F(RedChilliScene, ASpoiledItemAfterTheLastHeartDropsWithoutAnError) {
    load();
    game().count = 1;
    engine.step();
    platform::Vec3 first = item("Spoiled 1").transform().localPosition();
    SceneObject& second = item("Spoiled 2");
    // The same z and a shift of 0.9 to the side let the two arrive together: the first takes the
    // count from 1 to 0, and the second finds it at 0 already.
    second.transform().setLocalPosition({0.9f, first.y, first.z});
    ASSERT_TRUE(runUntil([this] { return game().count == 0; }, 10));
    EXPECT_EQ(texts("haptic").size(), 2u) << "both arrived";
    EXPECT_EQ(game().count, 0);
    EXPECT_FALSE(heartShown(1));
    // Hearts 2 to 5 were left on when the count was set by hand, so this would catch the second
    // item hiding a heart that is not its own.
    EXPECT_TRUE(heartShown(2)) << "no other heart is hidden";
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_FALSE(second.need<RigidBody>().isKinematic);
    engine.runFor(5.1);
    EXPECT_FALSE(exists("Spoiled 2"));
    EXPECT_TRUE(shown("Canvas/LoseUi"));
    EXPECT_EQ(errors(), "");
}

TEST_F(RedChilliScene, TheDropTriggerLetsItemsFall) {
    load();
    SceneObject& good = item("Good 1");
    SceneObject& spoiled = item("Spoiled 1");
    SceneObject& end = item("End");
    for (SceneObject* o : {&good, &spoiled, &end}) {
        // Taken off the belt first, so it no longer carries them and the trigger alone decides
        // what falls.
        o->setParent(nullptr);
        o->transform().setPosition(at("DropCheck").transform().position());
    }
    // A few frames give the physics time to report the overlap with the trigger.
    engine.run(3);
    EXPECT_FALSE(good.need<RigidBody>().isKinematic);
    EXPECT_TRUE(good.need<RigidBody>().useGravity);
    EXPECT_FALSE(spoiled.need<RigidBody>().isKinematic);
    EXPECT_TRUE(end.need<RigidBody>().isKinematic) << "only good and spoiled items fall";
}

} // namespace
