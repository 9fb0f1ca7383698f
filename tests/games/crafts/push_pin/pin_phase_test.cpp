// The pin phase: one pin a frame in row order while the tap button is held,
// a pause at each release, and the release after the last pin that brings
// up the level's object.
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/standins/touch_drag.h"
#include "push_pin_fixture.h"

namespace {

using platform::BoxCollider;
using testing_support::PushPinScene;

bool popped(platform::SceneObject& p) {
    return p.need<BoxCollider>().enabled();
}

TEST_F(PushPinScene, PinsPopInRowOrderOneAFrameAsTaggedTriggers) {
    load();
    EXPECT_FALSE(popped(pin(0, 0)));
    EXPECT_EQ(pin(0, 0).transform().localScale().x, 0.01f);
    EXPECT_TRUE(on("Canvas/TapAndHold"));
    pressTapButton(); // the press pops the first pin at once
    EXPECT_FALSE(on("Canvas/TapAndHold"));
    for (int frame = 1; frame < 2 * (kPins + 1); ++frame) {
        int row = frame / (kPins + 1), index = frame % (kPins + 1);
        EXPECT_EQ(game().SticksCount, row) << "frame " << frame;
        EXPECT_EQ(game().SticksChildCOunt, index) << "frame " << frame;
        engine.step();
    }
    for (int row = 0; row < 2; ++row)
        for (int index = 0; index < kPins; ++index) {
            platform::SceneObject& p = pin(row, index);
            SCOPED_TRACE(p.path());
            EXPECT_EQ(p.tag, "obj");
            EXPECT_TRUE(popped(p));
            EXPECT_TRUE(p.need<BoxCollider>().isTrigger);
            EXPECT_EQ(p.transform().localScale().x, 1);
        }
    EXPECT_FALSE(popped(pin(2, 0)));
    EXPECT_EQ(pin(2, 0).tag, "Untagged");
    EXPECT_EQ(engine.trace().count("sound", "Pin play PushPinPop"), 2u * kPins);
    EXPECT_EQ(errors(), "");
}

TEST_F(PushPinScene, AReleasePausesThePinsAndAPressGoesOnAtTheSameRowAndPin) {
    load();
    pressTapButton();
    engine.run(40); // the rest of the first row, the step to the next and 10 of its pins
    lift();
    EXPECT_EQ(game().SticksCount, 1);
    EXPECT_EQ(game().SticksChildCOunt, 10);
    EXPECT_TRUE(engine.trace().has("sound", "Pin stop"));
    engine.run(30);
    EXPECT_EQ(game().SticksChildCOunt, 10);
    EXPECT_FALSE(popped(pin(1, 10)));
    EXPECT_TRUE(on("Canvas/TapButton"));
    EXPECT_FALSE(game().forTap());

    pressTapButton();
    EXPECT_TRUE(popped(pin(1, 10)));
    EXPECT_EQ(game().SticksCount, 1);
    EXPECT_EQ(game().SticksChildCOunt, 11);
    EXPECT_EQ(errors(), "");
}

// The release after the last pin: the object, Point and MovPoint come up and
// the touch drag goes on; that same release counts as placing's first.
TEST_F(PushPinScene, TheReleaseAfterTheLastPinBringsUpTheObjectAndTheDrag) {
    load({{"Level", 2}});
    pressTapButton();
    engine.run(kFullBoardRuns - 2);
    EXPECT_EQ(game().SticksCount, kRows - 1);
    engine.step();
    EXPECT_EQ(game().SticksCount, kRows);
    for (int row = 0; row < kRows; ++row)
        for (int index = 0; index < kPins; ++index)
            ASSERT_TRUE(popped(pin(row, index))) << row << ", " << index;
    EXPECT_FALSE(on("ParentObj/Point"));
    EXPECT_FALSE(on("GestureInput"));
    lift();

    EXPECT_EQ(shownObject(), 2);
    EXPECT_TRUE(on("ParentObj/Point"));
    EXPECT_TRUE(on("ParentObj/MainObject/MovPoint"));
    EXPECT_TRUE(on("GestureInput"));
    EXPECT_NE(platform::TouchDrag::current(), nullptr);
    EXPECT_FALSE(on("Canvas/TapButton"));
    EXPECT_TRUE(game().forTap());
    EXPECT_EQ(game().moveDown(), 1);
    EXPECT_FALSE(game().pushing());
    EXPECT_EQ(errors(), "");
}

} // namespace
