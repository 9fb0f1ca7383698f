// Weapon destruction played through injected touches and real physics: each
// weapon brings its structure down and wins, and the win pays 20 coins once.
#include "destruction_fixture.h"
#include "games/breaking/weapon_destruction/camerat_rotate.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::DestructionScene;

struct PoseCase {
    const char* button;
    const char* flag; // the owned flag, or "" for the free tap
    Vec3 position;    // the camera's local position once its move is over
    Vec3 rotation;    // and its world rotation
};

class CameraPose : public DestructionScene, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CameraPose, EachWeaponMovesTheCameraLinearlyInOneSecond) {
    const PoseCase& c = GetParam();
    std::map<std::string, int> keys;
    if (*c.flag) keys[c.flag] = 1;
    load(keys);
    SceneObject& camera = *game().MainCam;
    const Vec3 from = camera.transform().localPosition();
    click(std::string("GameCanvas/MainUi/") + c.button);
    // Halfway through the move (the pistol's set-up counts for 0.5 s first), a
    // linear move has gone half the way; the default ease would be at three quarters.
    engine.runFor(std::string(c.button) == "PistolButton" ? 1.0 : 0.5);
    const float way = platform::distance(from, c.position);
    if (way > 1) {
        EXPECT_NEAR(platform::distance(from, camera.transform().localPosition()) / way, 0.5f, 0.05f);
    }
    engine.runFor(0.6);
    EXPECT_NEAR(platform::distance(camera.transform().localPosition(), c.position), 0, 1e-3f);
    EXPECT_NEAR(platform::angleBetween(camera.transform().rotation(), platform::Quat::euler(c.rotation)), 0,
                0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, CameraPose,
    ::testing::Values(PoseCase{"PistolButton", "Pistol", {0.44f, -7.8f, -21.2f}, {0, 0, 0}},
                      PoseCase{"ToopButton", "Toop", {0.44f, -3.8f, -21.2f}, {16, 0, 0}},
                      PoseCase{"TapButton", "", {0.44f, -3.8f, -21.2f}, {16, 0, 0}},
                      PoseCase{"StoneButton", "Stone", {0.44f, 5.2f, -38.5f}, {0, 0, 0}}));

TEST_F(DestructionScene, TapsReleaseSegmentsInChildOrderAndTheLastTapWins) {
    load({{"Coins", 7}});
    choose("TapButton");
    const int k = structure().childCount();
    ASSERT_EQ(game().TapCount, k);
    // Taps land on the top of the back segments, above the pieces falling in front.
    auto backTop = [&] { return segment(k - 1).transform().position() + Vec3{0, 1.5f, 0}; };
    platform::RaycastHit hit;
    ASSERT_TRUE(platform::Physics::raycast(
        platform::Camera::main()->screenPointToRay({screenPoint(backTop()).x, screenPoint(backTop()).y, 0}),
        hit, 100));
    ASSERT_NE(&hit.object(), &segment(0));
    ASSERT_TRUE(hit.object().compareTag("part"));
    // A second tap inside the first break's 0.1 s is ignored, and the segment
    // released is the first child whatever segment was tapped.
    tapWorld(backTop());
    tapWorld(backTop());
    EXPECT_EQ(standing(structure()).front(), 1);
    EXPECT_EQ(standing(structure()).size(), static_cast<std::size_t>(k - 1));
    for (int tap = 2; tap <= k; ++tap) {
        engine.runFor(0.2);
        ASSERT_EQ(game().tapNum(), tap - 1);
        tapWorld(backTop());
    }
    EXPECT_TRUE(standing(structure()).empty());
    // The completion starts in the step that raises TapNum to k.
    ASSERT_TRUE(runUntil([&] { return game().tapNum() == k; }, 1));
    auto done = engine.trace().find("log", "Complete Activity");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done.front()->frame, engine.clock().frame);
    EXPECT_FALSE(game().inputTaken());

    engine.runFor(1.05);
    EXPECT_TRUE(game().Coins->isPlaying());
    EXPECT_FALSE(won());
    ASSERT_TRUE(runUntil([&] { return won(); }, 2.1));
    EXPECT_EQ(wins(), 1u);
    EXPECT_EQ(coins(), 27);
    EXPECT_TRUE(engine.trace().has("haptic", "preset medium"));
    EXPECT_EQ(engine.trace().count("haptic", "preset light"), static_cast<std::size_t>(k));
}

TEST_F(DestructionScene, PistolSweptAcrossTheStructureCountsItsBudgetThenWins) {
    load({{"Coins", 300}});
    choose("PistolButton");
    const int objects = 1 + structure().childCount() + structure().childCount() * segment(0).childCount();
    EXPECT_TRUE(engine.trace().has("log", "Total Child" + std::to_string(objects)));
    EXPECT_TRUE(engine.trace().has("log", "Completion Figure is=" + std::to_string(objects - 20)));
    ASSERT_GT(objects - 30, 10) << "the structure is too small to make the pistol's count a challenge";

    // Hold and sweep the rig from side to side: the muzzle turns with it.
    Vec2 finger{540, 900};
    engine.input().press(finger);
    engine.step();
    float dx = 7;
    for (int frame = 0; frame < 60 * 30 && !game().Coins->isPlaying(); ++frame) {
        if (frame % 26 == 13) dx = -dx;
        finger.x += dx;
        engine.input().moveTo(finger);
        engine.step();
    }
    engine.input().release();
    engine.step();
    ASSERT_TRUE(runUntil([&] { return won(); }, 3));

    int counted = 0;
    for (auto& seg : structure().children())
        for (auto& piece : seg->children())
            counted += piece->compareTag("None");
    EXPECT_EQ(counted, objects - 30);
    EXPECT_FALSE(structure().activeSelf());
    EXPECT_FALSE(at("CameraRig/Pistol").activeSelf());
    EXPECT_EQ(coins(), 20);
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/PistolSound stop"));
}

TEST_F(DestructionScene, PistolFiresWhileHeldAndStopsOnRelease) {
    load({{"Pistol", 1}});
    choose("PistolButton");
    auto bullets = [&] {
        int n = 0;
        for (auto& root : engine.activeScene().roots())
            n += root->name == "Bullet" && !root->destroyRequested();
        return n;
    };
    engine.input().press({540, 900});
    engine.runFor(0.5);
    EXPECT_EQ(bullets(), 4); // at 0, 0.15, 0.3 and 0.45 s
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/PistolSound play DestructionPistolFire"));
    engine.input().release();
    engine.step();
    EXPECT_EQ(engine.routineCount(&game()), 0);
    engine.runFor(1.1);
    EXPECT_EQ(bullets(), 0);
    EXPECT_FALSE(won());
}

TEST_F(DestructionScene, CannonballBringsTheWholeStructureDownAtOnce) {
    load({{"Coins", 800}, {"level", 1}});
    choose("ToopButton");
    EXPECT_TRUE(at("CameraRig/Canon").activeSelf());
    engine.input().press({540, 900});
    engine.runFor(0.4);
    engine.input().release();
    engine.step();
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/CanonSound oneshot DestructionCannonShot"));
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("log", "Triggered"); }, 1));
    EXPECT_FALSE(colliderOn(structure()));
    for (auto* body : structure().getAllInChildren<platform::RigidBody>())
        EXPECT_TRUE(!body->isKinematic && body->useGravity) << body->object().path();
    EXPECT_TRUE(game().Flame->isPlaying());
    ASSERT_TRUE(runUntil([&] { return won(); }, 3.2));
    EXPECT_EQ(coins(), 20);
    // The pieces fell under real physics.
    EXPECT_LT(segment(0).child(0).transform().position().y, -9.5f);
}

TEST_F(DestructionScene, DroppedStonesBreakSegmentsFromTheLastChildDown) {
    load({{"Coins", 500}, {"level", 2}});
    choose("StoneButton");
    const int k = structure().childCount();
    ASSERT_EQ(game().tapNum(), k);
    SceneObject& stone = at("CameraRig/Stone");
    // Rank 0 stands until the very end, so stones dropped over it keep breaking.
    const float frontZ = segment(0).transform().position().z;
    int lowest = k;
    for (int drop = 0; drop < 25 && !won(); ++drop) {
        engine.input().press({540, 900});
        engine.step();
        runUntil([&] { return std::abs(stone.transform().position().z - frontZ) < 0.3f; }, 3);
        engine.input().release();
        for (int frame = 0; frame < 120; ++frame) {
            engine.step();
            ASSERT_GE(game().tapNum(), 0);
            lowest = std::min(lowest, game().tapNum());
            // The standing segments are always the first TapNum children (give or take the one breaking).
            std::vector<int> up = standing(structure());
            ASSERT_TRUE(up.size() == static_cast<std::size_t>(game().tapNum()) ||
                        up.size() + 1 == static_cast<std::size_t>(game().tapNum()));
            for (std::size_t i = 0; i < up.size(); ++i)
                ASSERT_EQ(up[i], static_cast<int>(i));
        }
        if (game().tapNum() == 0) runUntil([&] { return won(); }, 3.5);
    }
    ASSERT_TRUE(won());
    EXPECT_EQ(lowest, 0);
    for (auto& seg : structure().children())
        EXPECT_FALSE(colliderOn(*seg));
    EXPECT_EQ(coins(), 20);
}

// Changed on purpose: a stone contact during a break's 0.1 s wait does nothing,
// so no segment is released twice and TapNum never goes below 0.
TEST_F(DestructionScene, StoneContactsDuringABreakAreIgnoredAndLateOnesRepeatTheWinUnpaid) {
    load({{"Stone", 1}});
    choose("StoneButton");
    const int k = structure().childCount();
    game().startRoutine("BreakObjects");
    game().startRoutine("BreakObjects");
    engine.runFor(0.05);
    game().startRoutine("BreakObjects");
    EXPECT_EQ(standing(structure()).size(), static_cast<std::size_t>(k - 1));
    engine.runFor(0.1);
    EXPECT_EQ(game().tapNum(), k - 1);
    for (int i = k - 1; i > 0; --i) {
        game().startRoutine("BreakObjects");
        engine.runFor(0.15);
    }
    EXPECT_EQ(game().tapNum(), 0);
    EXPECT_TRUE(standing(structure()).empty());
    ASSERT_TRUE(runUntil([&] { return won(); }, 3.1));
    EXPECT_EQ(coins(), 20);
    // A contact after the structure is down completes again: no coins, another win event.
    game().startRoutine("BreakObjects");
    engine.runFor(3.1);
    EXPECT_EQ(wins(), 2u);
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(game().tapNum(), 0);
}

TEST_F(DestructionScene, DraggingTurnsTheRigBeforeAnyWeaponIsChosen) {
    load();
    auto& rig = at("CameraRig");
    engine.input().press({300, 1000});
    engine.step();
    for (int i = 0; i < 5; ++i) {
        engine.input().moveTo({300.0f + 30 * (i + 1), 1000});
        engine.step();
    }
    engine.input().release();
    engine.step();
    // speedH 2 times "Mouse X" (a tenth of the pixels moved): 2 * 0.1 * 150.
    EXPECT_NEAR(rig.transform().eulerAngles().y, 30, 1e-3);
    engine.input().press({300, 1000});
    engine.step();
    engine.input().release();
    engine.step();
    EXPECT_NEAR(rig.transform().eulerAngles().y, 30, 1e-3);
}

} // namespace
