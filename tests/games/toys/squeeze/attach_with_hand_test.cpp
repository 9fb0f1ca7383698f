// The trigger hanging below the box: a deep squeeze brings it onto the
// pieces tagged "obj", which fall, with its sound played once.
#include "platform/physics/rigid_body.h"
#include "squeeze_fixture.h"

namespace {

using testing_support::SqueezeScene;

platform::RigidBody& body(platform::SceneObject& piece) {
    return piece.need<platform::RigidBody>();
}
// Both flags must hold, so a change to either one makes this false. The deep squeeze checks them
// one by one instead, since a plain !frozen would accept a piece with just one of them switched.
bool frozen(platform::SceneObject& piece) {
    return body(piece).isKinematic && !body(piece).useGravity;
}

TEST_F(SqueezeScene, AShallowSqueezeLeavesThePiecesFrozen) {
    load();
    // Forty frames at 100/60 each squeeze to about 67, short of the 94 that wins.
    press(40);
    release(120);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(frozen(at("Piece " + std::to_string(i))));
    EXPECT_FALSE(engine.trace().has("sound", "box/Catcher"));
}

TEST_F(SqueezeScene, ADeepSqueezeDropsThePiecesTaggedObjAndPlaysTheSoundOnce) {
    load();
    at("Piece 2").tag = "Untagged";
    // Piece 2 is later compared with this height too, and exactly, so the scene has to place
    // Pieces 1 and 2 equally high.
    float startY = at("Piece 1").transform().position().y;
    squeezeToWin();
    engine.runFor(1);
    for (int i : {1, 3}) {
        platform::SceneObject& piece = at("Piece " + std::to_string(i));
        EXPECT_FALSE(body(piece).isKinematic);
        EXPECT_TRUE(body(piece).useGravity);
        EXPECT_LT(piece.transform().position().y, startY - 0.5f) << "it fell";
    }
    EXPECT_TRUE(frozen(at("Piece 2"))) << "an untagged piece stays";
    EXPECT_EQ(at("Piece 2").transform().position().y, startY);
    EXPECT_EQ(engine.trace().count("sound", "box/Catcher play SqueezeDrop"), 1u)
        << "not played again while it plays";
    EXPECT_EQ(errors(), "");
}

} // namespace
