// The intro and the boba phase: the walk-in opens it; each 0.2 s of holding,
// in frame time, drops one ball from above the glass; the glass's triggers
// settle the balls that fall in.
#include "bubble_tea_fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_label.h"

namespace {

using platform::SceneObject;
using testing_support::BubbleTeaScene;

TEST_F(BubbleTeaScene, HoldingDuringTheWalkInDropsNothingAndItsEndOpensTheBoba) {
    load();
    EXPECT_EQ(flags(), "Drop scale juice cream");
    EXPECT_FALSE(hint().activeSelf());
    press(60);
    EXPECT_EQ(dropper().dropped(), 0);
    EXPECT_EQ(dropper().balls().size(), 0u);
    release();
    walkIn();
    EXPECT_NEAR(at("Charactor").transform().position().x, -3.7f, 1e-3f);
    EXPECT_TRUE(engine.trace().has("anim", "Charactor Move false"));
    EXPECT_TRUE(hint().activeSelf());
    EXPECT_EQ(hint().child(0).need<platform::TextLabel>().text, "<<Tap and Hold>>");
    EXPECT_EQ(errors(), "");
}

// One ball per 0.2 s of holding whatever the frame rate: about five in a
// second held, at 60 and at 30 frames a second; none while the finger is up.
TEST_F(BubbleTeaScene, OneBallForEachFifthOfASecondHeldInFrameTime) {
    for (float frame : {1.0f / 60, 1.0f / 30}) {
        SCOPED_TRACE(frame);
        load();
        walkIn();
        engine.setFrameDelta(frame);
        int perSecond = static_cast<int>(1 / frame + 0.5f);
        press(perSecond);
        int held = dropper().dropped();
        EXPECT_GE(held, 4);
        EXPECT_LE(held, 5);
        EXPECT_FALSE(hint().activeSelf()) << "a drop hides the hint";
        release(perSecond);
        EXPECT_EQ(dropper().dropped(), held) << "nothing drops while released";
        EXPECT_TRUE(hint().activeSelf()) << "released below the limit";
        press(perSecond);
        EXPECT_GE(dropper().dropped(), held + 4);
        EXPECT_LE(dropper().dropped(), held + 5);
        EXPECT_EQ(static_cast<int>(dropper().balls().size()), dropper().dropped());
        release();
        engine.setFrameDelta(1.0f / 60);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(BubbleTeaScene, ABallAppearsAboveTheGlassAsABodyOnLayerBallsUnderTheGlass) {
    load();
    walkIn();
    engine.trace().clear();
    engine.input().press({540, 960});
    ASSERT_TRUE(runUntil([this] { return dropper().dropped() == 1; }, 1));
    SceneObject& ball = *dropper().balls().front();
    EXPECT_EQ(ball.layer, platform::layerNamed("Balls"));
    EXPECT_EQ(ball.layer, 8);
    EXPECT_EQ(ball.parent(), &at("glass"));
    EXPECT_NEAR(ball.transform().position().y, 15, 0.1f);
    EXPECT_LE(std::abs(ball.transform().position().x), 0.5f);
    EXPECT_FLOAT_EQ(ball.transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(ball.need<platform::SphereCollider>().radius, 0.5f);
    EXPECT_FALSE(ball.need<platform::RigidBody>().isKinematic);
    EXPECT_EQ(ball.need<platform::Renderer>().sharedMaterial()->name, "BubbleTeaBoba");
    EXPECT_TRUE(engine.trace().has("haptic", "preset soft"));
    EXPECT_TRUE(engine.trace().has("sound", "ball play BubbleTeaPlop"));
    release();
    EXPECT_EQ(errors(), "");
}

// Falling in, a ball crosses the mouth (re-parented there) and settles inside
// (layer "Default", drag 3), on the glass floor.
TEST_F(BubbleTeaScene, TheGlassTriggersReparentAndSettleTheBalls) {
    load();
    walkIn();
    press(40);
    release();
    ASSERT_GE(dropper().dropped(), 3);
    engine.runFor(3);
    for (auto& handle : dropper().balls()) {
        SceneObject& ball = *handle;
        SCOPED_TRACE(ball.path());
        EXPECT_EQ(ball.parent(), &at("glass/ParentZone"));
        EXPECT_EQ(ball.layer, 0);
        EXPECT_FLOAT_EQ(ball.need<platform::RigidBody>().drag, 3);
        EXPECT_GT(ball.transform().position().y, 0.5f);
        EXPECT_LT(ball.transform().position().y, 3);
        EXPECT_LT(std::abs(ball.transform().position().x), 1.6f);
        EXPECT_LT(std::abs(ball.transform().position().z), 1.6f);
    }
    EXPECT_EQ(errors(), "");
}

} // namespace
