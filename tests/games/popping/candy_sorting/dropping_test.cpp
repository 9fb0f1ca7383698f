// The nozzle: a candy every tenth of a second while the finger is held, 80
// in all with six marked ones; then the nozzle goes, the camera turns and
// the countdown starts.
#include <set>

#include "candy_sort_fixture.h"
#include "platform/camera.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "platform/render/material.h"

namespace {

using platform::SceneObject;
using testing_support::CandySortScene;

using CandyDropping = CandySortScene;

TEST_F(CandyDropping, AHoldLetGoAtFiftyGoesOnWithFiftyOneWhenPressedAgain) {
    load();
    press(sky());
    EXPECT_TRUE(nozzle().pressed());
    EXPECT_TRUE(at("Nozzle/Head/pCylinder4").need<platform::Animator>().getBool("Create"));
    // Fifty candies at ten a second need about 5 s, so the limit of 8 s only ends a run that is
    // stuck.
    ASSERT_TRUE(runUntil([&] { return nozzle().candiesMade() == 50; }, 8));
    release();
    EXPECT_FALSE(at("Nozzle/Head/pCylinder4").need<platform::Animator>().getBool("Create"));
    // Counted after the step that handled the release, so whatever the release itself adds is
    // already included.
    int haptics = count("haptic");
    engine.runFor(1);
    EXPECT_EQ(nozzle().candiesMade(), 50);
    EXPECT_EQ(count("haptic"), haptics) << "the haptic stops with the finger";

    press(sky());
    ASSERT_TRUE(runUntil([&] { return nozzle().candiesMade() == 51; }, 0.2));
    // This must be checked in the frame that made the candy, because a few frames later it has
    // moved from the mouth to the holder.
    EXPECT_NE(at("Nozzle/Head/insPos").findChild("Item51"), nullptr) << "made under the nozzle's mouth";
    engine.run(3);
    EXPECT_EQ(named("Item51").size(), 1u) << "then gathered";
    EXPECT_FALSE(games::StackHipMain::isTimerStart);
    EXPECT_EQ(errors(), "");
}

TEST_F(CandyDropping, APressOnAButtonDoesNotOpenTheNozzle) {
    load();
    press(uiCentre("HudCanvas/Home"));
    // The finger ends where a press would open the nozzle, so the test shows that the place where
    // the press began decides, not where the finger is now.
    engine.input().moveTo(sky()); // off the button: no click at the release
    engine.runFor(0.5);
    EXPECT_FALSE(nozzle().pressed());
    EXPECT_EQ(nozzle().candiesMade(), 0);
    release();
    EXPECT_EQ(count("scene", "selectionscreen"), 0);
}

TEST_F(CandyDropping, EightyCandiesSixOfThemMarkedAllGatheredOutsideTheNozzle) {
    load();
    press(sky());
    // Every 0.1 s while held: a candy and the light haptic.
    long startFrame = engine.clock().frame;
    ASSERT_TRUE(runUntil([&] { return nozzle().candiesMade() == 80; }, 10));
    double heldFor = static_cast<double>(engine.clock().frame - startFrame) / 60;
    EXPECT_GT(heldFor, 8.0);
    // The haptic is compared with the time held and not with the number of candies: 8.5 s would
    // expect 85, give or take two.
    EXPECT_NEAR(count("haptic", "preset light"), heldFor * 10, 2);
    EXPECT_EQ(count("sound", "Sounds/ball play CandySortBall"), 80);

    // The countdown starts at the first tick past the 80th candy.
    long madeLast = engine.clock().frame;
    ASSERT_TRUE(runUntil([] { return games::StackHipMain::isTimerStart; }, 1));
    // A tenth of a second is six frames at 1/60 s, and a seventh is allowed for a wait that ends
    // just after a frame.
    EXPECT_GE(engine.clock().frame - madeLast, 6);
    EXPECT_LE(engine.clock().frame - madeLast, 7);
    EXPECT_EQ(nozzle().candiesMade(), 80);
    // The turn is already complete in the frame that starts the countdown, while the camera's
    // position is checked only after another 1.1 s.
    EXPECT_LT(platform::angleBetween(camera().transform().rotation(), platform::Quat::euler(75, 0, 0)),
              0.01f);
    EXPECT_FALSE(at("Nozzle").activeSelf());
    EXPECT_FALSE(at("Base").activeSelf());
    EXPECT_TRUE(at("HudCanvas/DragHint").activeSelf());

    EXPECT_EQ(at("Nozzle/Head/insPos").childCount(), 0) << "every candy joined the holder";
    std::vector<SceneObject*> all = candies();
    ASSERT_EQ(all.size(), 80u);
    // The set folds the six "Right" candies into one name. With 80 objects, 74 numbered names and
    // six marked ones, no number can be missing or made twice.
    std::set<std::string> names;
    for (SceneObject* c : all)
        names.insert(c->name);
    std::set<std::string> expected{"Right"};
    // Every twelfth candy is a marked one and loses its number: 12, 24, 36, 48, 60 and 72 make the
    // six.
    for (int k = 1; k <= 80; ++k)
        if (k % 12 != 0) expected.insert("Item" + std::to_string(k));
    EXPECT_EQ(names, expected);
    ASSERT_EQ(marked().size(), 6u);
    EXPECT_EQ(nozzle().markedMade(), 6);
    for (SceneObject* c : all) {
        const char* material = c->name == "Right" ? "CandySortCherry" : "CandySortLemon";
        EXPECT_EQ(c->need<platform::Renderer>().sharedMaterial()->name, material) << c->name;
        EXPECT_FALSE(c->need<platform::RigidBody>().isKinematic);
        EXPECT_EQ(c->transform().localScale(), (platform::Vec3{1.3f, 1.3f, 1.3f}));
    }

    // The camera ends its turn over the tray.
    release();
    engine.runFor(1.1);
    EXPECT_LT(platform::distance(camera().transform().localPosition(), {0, 19, -7.1f}), 1e-3f);
    for (SceneObject* c : all)
        EXPECT_LT(c->transform().position().y, 1.2f) << c->name << " lies in the tray";
    EXPECT_EQ(errors(), "");
}

// By the level key: the candy kind, its two materials, the tray's colour
// and how the seated candies turn.
TEST_F(CandyDropping, TheLevelKeyPicksKindMaterialsBaseAndSeatTurn) {
    // The rows agree with a kind that repeats after nine levels and a tray colour that repeats
    // after five: level 13 gives kind 4 and tray 3, the same tray as levels 3 and 8. Level -1
    // wraps to the last of each, so it shares its kind with level 8 and its tray with level 9.
    struct Case {
        int level;
        const char* kind;
        const char* main;
        const char* other;
        const char* base;
        platform::Vec3 seat;
    };
    const Case cases[] = {
        {0, "CandySortGumball", "CandySortCherry", "CandySortLemon", "CandySortTrayPink", {0, 0, 90}},
        {3, "CandySortBar", "CandySortChocolate", "CandySortCream", "CandySortTraySky", {90, 180, 90}},
        {8, "CandySortCoin", "CandySortTeal", "CandySortPeach", "CandySortTraySky", {0, 0, 0}},
        {9, "CandySortGumball", "CandySortCherry", "CandySortLemon", "CandySortTrayLilac", {0, 0, 90}},
        {13, "CandySortCaramel", "CandySortPurple", "CandySortCaramelGold", "CandySortTraySky", {0, 0, 90}},
        {-1, "CandySortCoin", "CandySortTeal", "CandySortPeach", "CandySortTrayLilac", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        load(c.level);
        // The tray has its colour as soon as the scene is loaded, before any candy falls.
        EXPECT_EQ(at("Tray/Floor").need<platform::Renderer>().sharedMaterial()->name, c.base);
        dropAll();
        for (SceneObject* candy : candies()) {
            EXPECT_EQ(candy->need<platform::MeshFilter>().mesh->name, c.kind);
            const char* material = candy->name == "Right" ? c.main : c.other;
            EXPECT_EQ(candy->need<platform::Renderer>().sharedMaterial()->name, material);
        }
        SceneObject& seated = *marked().at(0);
        // Called directly, without the drag and the funnel, so that only the seating is tested. No
        // slot is filled yet after the load, so the candy goes to Slot 0.
        game().MoveObjectAndFit(&seated);
        engine.runFor(2.1);
        EXPECT_EQ(seated.parent(), &at("Model/Slot 0"));
        // Comparing the angle between rotations, and not Euler numbers, accepts any triple that
        // describes the same turn.
        EXPECT_LT(platform::angleBetween(seated.transform().localRotation(), platform::Quat::euler(c.seat)),
                  0.5f);
        EXPECT_LT(seated.transform().localPosition().length(), 1e-3f);
        // Without a body and a collider, physics can no longer push the candy out of its slot.
        EXPECT_EQ(seated.get<platform::RigidBody>(), nullptr);
        EXPECT_EQ(seated.get<platform::MeshCollider>(), nullptr);
        EXPECT_EQ(errors(), "");
    }
}

} // namespace

namespace {

// Every marked candy lies uncovered in the top view, whatever the kind.
TEST_F(CandyDropping, EveryMarkedCandyCanBePickedFromTheTopView) {
    // Levels 0 to 8 show each of the nine kinds once; level 9 would repeat the first.
    for (int level = 0; level < 9; ++level) {
        SCOPED_TRACE(level);
        load(level);
        dropAll();
        int covered = 0;
        for (SceneObject* candy : marked()) {
            // The ray goes through the pixel of the candy's centre, the same point that
            // dragToFunnel presses. A candy whose centre is hidden would therefore make the
            // sorting tests pick up its neighbour.
            platform::Vec2 p = screenPoint(candy->transform().position());
            platform::RaycastHit hit;
            platform::Ray ray = platform::Camera::main()->screenPointToRay({p.x, p.y, 0});
            bool picked =
                platform::Physics::raycast(ray, hit, platform::kInfinity, platform::kDefaultRaycastLayers) &&
                &hit.object() == candy;
            // Covered candies are counted and not failed one by one, so the message gives the
            // total for the level.
            covered += picked ? 0 : 1;
        }
        EXPECT_EQ(covered, 0) << "level " << level;
    }
}

} // namespace
