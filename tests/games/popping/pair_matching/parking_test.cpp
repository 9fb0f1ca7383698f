// The parking trigger behind the zone.
#include "games/popping/pair_matching/table_places.h"
#include "pair_matching_fixture.h"
#include "platform/vector_text.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::PairMatchingScene;

TEST_F(PairMatchingScene, AFreeObjectDraggedBehindTheZoneIsParkedUntilDraggedOut) {
    loadAndPour();
    SceneObject& o = look("Green Capsule");
    engine.trace().clear();
    grab(o);
    dragTo({2, 4, -19.9f}, 1);
    EXPECT_EQ(lines("log", "Working"), 1u);
    EXPECT_FALSE(game().isDragging());
    EXPECT_EQ(game().targetObject(), nullptr);
    EXPECT_TRUE(kinematic(o));
    drop();
    engine.runFor(1);
    Vec3 p = o.transform().position();
    EXPECT_LT(p.z, -19.3f) << "it stays in the trigger: " << platform::vectorText(p);
    EXPECT_NEAR(p.y, games::pair_matching::kParkingPlace.y, 0.01f);
    EXPECT_TRUE(kinematic(o));

    // Pressed where it is parked, on top of the trigger, and dragged out: it falls again.
    engine.input().press(screenPoint(p));
    engine.step();
    EXPECT_EQ(game().targetObject(), &o);
    EXPECT_EQ(lines("log", "Exit"), 0u);
    dragTo({2, 4, -12}, 1);
    EXPECT_EQ(lines("log", "Exit"), 1u);
    EXPECT_TRUE(dynamic(o));
    drop();
    EXPECT_EQ(errors(), "");
}

} // namespace
