// Colliders whose names make no point, and a point whose number names no
// blend shape of the body.
#include "massage_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/particle_system.h"

namespace testing_support {
namespace {

class MassagePointNames : public MassageScene {
  protected:
    float totalWeight() {
        float sum = 0;
        for (int s = 0; s < skin().blendShapeCount(); ++s)
            sum += weight(s);
        return sum;
    }
    // A point-like object beside the hand's start: a box the hand meets, a
    // marker and a sparkle.
    SceneObject& pointLike(const std::string& name) {
        SceneObject& o = engine.createObject(name);
        o.transform().setPosition({3.2f, -6, 6.8f});
        auto& box = o.add<platform::BoxCollider>();
        box.size = {1.2f, 1.2f, 1.9f};
        box.center = {0, 0, -0.45f};
        engine.createObject("Marker", &o);
        engine.createObject("Sparkle", &o).add<platform::ParticleSystem>().playOnEnable = false;
        return o;
    }
};

TEST_F(MassagePointNames, AColliderNamedAsNoPointChangesNothing) {
    for (const char* name : {"Box", "pnt", "pntX", "pnt99999999999"}) {
        SCOPED_TRACE(name);
        load();
        SceneObject& box = pointLike(name);
        grabHand();
        handOnto(box);
        engine.runFor(0.5);
        EXPECT_EQ(hit().watched(), nullptr);
        EXPECT_EQ(box.child(0).transform().localScale().x, 1);
        EXPECT_EQ(totalWeight(), 0);
        EXPECT_FALSE(animatorOn());
        handAway();
        engine.runFor(0.3);
        EXPECT_EQ(hit().done(), 0);
        EXPECT_TRUE(box.activeSelf());
        EXPECT_EQ(engine.trace().find("sound").size(), 0u);
        EXPECT_EQ(engine.trace().find("haptic").size(), 0u);
        EXPECT_EQ(errors(), "");
        engine.input().release();
        engine.step();
    }
}

// A shown point named past the body's shapes shrinks and counts without a
// weight written, so the level can still be won.
TEST_F(MassagePointNames, APointPastTheBodysShapesPlaysWithoutTheBulge) {
    load();
    SceneObject& p = point(shown()[0]);
    p.name = "pnt42";
    grabHand();
    handOnto(p);
    ASSERT_TRUE(runUntil([&] { return hit().watched() == &p; }, 0.2));
    engine.runFor(1);
    EXPECT_LT(p.child(0).transform().localScale().x, 0.6f);
    EXPECT_EQ(totalWeight(), 0);
    EXPECT_TRUE(animatorOn());
    ASSERT_TRUE(runUntil([&] { return hit().done() == 1; }, 1.2));
    EXPECT_EQ(totalWeight(), 0);
    EXPECT_TRUE(p.child(1).need<platform::ParticleSystem>().isPlaying());
    EXPECT_EQ(errors(), "");
}

} // namespace
} // namespace testing_support
