// The clipper's trigger: 25 pieces fly off, the 26th falls and ends the
// stage; pieces of other tags, the clipped ones among them, are ignored.
#include <map>

#include "games/crafts/nail_art/attach_with_cliper.h"
#include "nail_art_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"

namespace {

using platform::RigidBody;
using platform::Vec3;
using testing_support::NailArtScene;

TEST_F(NailArtScene, TwentyFivePiecesFlyOffAndTheTwentySixthEndsTheStage) {
    load();
    games::NailArt& g = game();
    // Each piece's velocity on the first frame it is seen clipped (the pieces
    // go off with the stage's end, so the last ones are not seen flying).
    std::map<int, float> seen;
    Vec3 p = cliper().transform().position();
    for (int frame = 0; frame < 200 && cliper().activeSelf(); ++frame) {
        p.x += 0.03f;
        cliper().transform().setPosition(p);
        engine.step();
        for (int i = 1; i <= kPieces && on("Tip"); ++i)
            if (piece(i).tag == "None" && !seen.contains(i))
                seen[i] = piece(i).need<RigidBody>().velocity().z;
        EXPECT_LE(g.nailpart, 25);
    }
    ASSERT_FALSE(cliper().activeSelf()) << "the clipping never ended";
    EXPECT_GE(seen.size(), 20u);
    for (auto [i, vz] : seen)
        EXPECT_NEAR(vz, 20, 0.01f) << "piece " << i << ": the impulse (0, 20, 20) on a body of mass 1";
    EXPECT_EQ(g.nailpart, 25);
    for (int i = 1; i <= kPieces; ++i) {
        auto& body = piece(i).need<RigidBody>();
        EXPECT_EQ(piece(i).tag, "None") << i;
        EXPECT_FALSE(body.isKinematic) << i;
        EXPECT_TRUE(body.useGravity) << i;
    }
    EXPECT_EQ(cliper().transform().position(), Vec3(100, 0, -3));
    EXPECT_FALSE(on("Tip"));
    EXPECT_TRUE(on("Brush"));
    EXPECT_TRUE(on("Brush/paint"));
    EXPECT_EQ(texts("haptic", "preset light").size(), 26u);
    EXPECT_FALSE(texts("sound", "ClipSound play NailArtClip").empty());
    EXPECT_EQ(errors(), "");
}

// The piece after the 25th only falls; kept in view here by leaving the tip on.
TEST_F(NailArtScene, ThePieceAfterTheTwentyFifthOnlyFalls) {
    load();
    game().nailpart = 25;
    game().part = at("Table").handle();
    std::size_t plays = texts("sound", "ClipSound play").size();
    cliper().need<games::AttachWithCliper>().onEnterTrigger(piece(7).need<platform::BoxCollider>());
    engine.step();
    engine.step();
    Vec3 v = piece(7).need<RigidBody>().velocity();
    EXPECT_FLOAT_EQ(v.z, 0);
    EXPECT_LT(v.y, 0) << "it falls";
    EXPECT_EQ(game().nailpart, 25);
    EXPECT_EQ(texts("sound", "ClipSound play").size(), plays + 1);
    EXPECT_FALSE(cliper().activeSelf());
}

TEST_F(NailArtScene, OnlyPiecesStillTaggedNailpartCount) {
    load();
    auto& trigger = cliper().need<games::AttachWithCliper>();
    platform::SceneObject& first = piece(1);
    trigger.onEnterTrigger(first.need<platform::BoxCollider>());
    EXPECT_EQ(game().nailpart, 1);
    trigger.onEnterTrigger(first.need<platform::BoxCollider>()); // re-tagged "None"
    platform::SceneObject& second = piece(2);
    second.tag = "Untagged";
    trigger.onEnterTrigger(second.need<platform::BoxCollider>());
    EXPECT_EQ(game().nailpart, 1);
    EXPECT_TRUE(second.need<RigidBody>().isKinematic);
    EXPECT_EQ(texts("haptic", "preset light").size(), 1u);
}

} // namespace
