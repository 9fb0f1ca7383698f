// A whole play of the paint mixing toy: six stages in order, the camera under
// "camparent" from the end of stage 3, "root" turned after every stage but
// the last, "isfirst" written once, and the scene loaded again 1 s after the
// sixth blob is frozen. And what the key "isfirst" does at creation.
#include <set>

#include "paint_mixing_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::PaintMixingScene;

// Plays the toy by tapping the hand and reads the outcome from the scene tree and from the
// engine's trace of logs, sounds, haptics and store writes. The trace keeps its lines across scene
// loads, so counts run over the whole test unless it is cleared, and its frame numbers measure the
// delays. The two tests after the whole play only load the scene, since the materials are settled
// by then. This set holds the names the base paint may carry.
const std::set<std::string> kColours{"PaintMixingRed", "PaintMixingBlue", "PaintMixingYellow",
                                     "PaintMixingGreen", "PaintMixingViolet"};

TEST_F(PaintMixingScene, AWholePlayRunsTheSixStagesInOrderAndLoadsTheSceneAgain) {
    load();
    // The angle of "root" once stage n is over, at index n - 1; 286 stands twice because the sixth
    // stage adds no turn.
    const float turns[] = {165, 100.12f, 45, 351.78f, 286, 286};
    Vec3 places[6];
    // Taken before any tap, so that each blob can be shown not to have moved while the earlier
    // stages turned "root".
    for (int n = 1; n <= 6; ++n)
        places[n - 1] = blob(n).transform().position();
    SceneObject& camera = at("Main Camera");
    std::vector<int> order{stage()};

    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        EXPECT_LT(distance(blob(n).transform().position(), places[n - 1]), 1e-4f)
            << "the blob waits in its place";
        EXPECT_EQ(count("store", "isfirst"), 0);
        startPull();
        // startPull() taps twice and each tap of stage 6 logs a line, hence 2 and not 1.
        EXPECT_EQ(count("log", "last"), n == 6 ? 2 : 0);
        EXPECT_EQ(count("log", "hand (BoxCollider)"), n == 6 ? 2 : 0);
        ASSERT_TRUE(runUntil([&] { return stage() != n; }, 8));
        order.push_back(stage());
        // One line for each stage ended from the third on: none after stages 1 and 2, one after
        // stage 3, four after stage 6.
        EXPECT_EQ(count("log", "thirdsection"), std::max(0, n - 2));
        EXPECT_EQ(camera.parent(), n >= 3 ? &at("root/camparent") : nullptr);
        EXPECT_NEAR(at("root").transform().eulerAngles().y, turns[n - 1], 0.01f);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(blob(n).parent(), &at("root")) << n;
        EXPECT_EQ(stretch(n), 99) << n;
        EXPECT_TRUE(blob(n).need<platform::RigidBody>().isKinematic) << n;
        // Carried in the hand and dropped into the bowl, on the base paint.
        Vec3 inBowl = blob(n).transform().position() - at("root").transform().position();
        EXPECT_NEAR(inBowl.y, 1.06f, 0.02f) << n;
        // Only the distance from the upright axis of "root" is checked, as the turns carry the
        // blobs round it but leave that distance alone.
        EXPECT_LT(Vec3(inBowl.x, 0, inBowl.z).length(), 1.2f) << n;
    }
    EXPECT_EQ(count("sound", "Splash"), 6);
    EXPECT_EQ(count("haptic", "continuous 0.2 0.2 2"), 6);

    // The sixth blob freezes 1 s after its splash; "isfirst" is written then, the load comes 1 s later.
    EXPECT_EQ(texts("store", "isfirst"), std::vector<std::string>{"isfirst 3"});
    long frozen = frameOf("store", "isfirst");
    // One second at 60 steps a second; back() picks the last of the six splashes.
    EXPECT_EQ(frozen - engine.trace().find("sound", "Splash play").back()->frame, 60);
    int loads = count("scene", "PaintMixing");
    engine.runFor(2);
    EXPECT_EQ(count("scene", "PaintMixing"), loads + 1);
    EXPECT_EQ(engine.trace().find("scene", "PaintMixing").back()->frame - frozen, 60);
    EXPECT_EQ(stage(), 1) << "a new play";
    // The reloaded scene finds "isfirst" at 3 and adds no second line.
    EXPECT_EQ(count("log", "first"), 1) << "written only in the very first play";
    EXPECT_EQ(count("store", "isfirst"), 1);
    EXPECT_EQ(errors(), "");
}

struct CreationCase {
    int isfirst;
    bool logsFirst;
    bool recolours;
};

TEST_F(PaintMixingScene, TheKeyIsfirstDecidesWhetherTheShelfTakesTheBaseColour) {
    const CreationCase cases[] = {{0, true, false}, {3, false, true}};
    for (const CreationCase& c : cases) {
        SCOPED_TRACE("isfirst " + std::to_string(c.isfirst));
        // Otherwise the "first" logged in the case with key 0 would still be found in the case
        // with key 3.
        engine.trace().clear();
        load({{"isfirst", c.isfirst}});
        EXPECT_EQ(engine.trace().has("log", "first"), c.logsFirst);
        platform::Material* base = at("root/Bowl/BasePaint").need<platform::MeshRenderer>().sharedMaterial();
        ASSERT_NE(base, nullptr);
        EXPECT_TRUE(kColours.count(base->name)) << base->name;
        SceneObject& shelf = at("Shelf");
        ASSERT_GE(shelf.childCount(), 4);
        EXPECT_EQ(shelf.child(0).need<platform::MeshRenderer>().sharedMaterial()->name, "PaintMixingWood");
        EXPECT_EQ(shelf.child(1).need<platform::MeshRenderer>().sharedMaterial()->name, "PaintMixingTin");
        EXPECT_EQ(shelf.child(2).need<platform::MeshRenderer>().sharedMaterial()->name, "PaintMixingTin");
        for (int i = 3; i < shelf.childCount(); ++i) {
            platform::Material* shown = shelf.child(i).need<platform::SkinnedMeshRenderer>().sharedMaterial();
            // The pointers are compared, not the names: a recoloured child shares the very
            // material of the base paint.
            EXPECT_EQ(shown == base, c.recolours) << i;
            if (!c.recolours) {
                EXPECT_EQ(shown->name, "PaintMixingUnmixed") << i;
            }
        }
    }
}

TEST_F(PaintMixingScene, EachPlayDrawsTheBaseColourFromTheFive) {
    load();
    std::set<std::string> drawn;
    for (int play = 0; play < 20; ++play) {
        ASSERT_TRUE(engine.loadSceneNow("PaintMixing"));
        drawn.insert(at("root/Bowl/BasePaint").need<platform::MeshRenderer>().sharedMaterial()->name);
    }
    // At least three different colours. If the five are equally likely, 20 draws yield two or
    // fewer about once in nine million runs.
    EXPECT_GT(drawn.size(), 2u);
    for (const std::string& name : drawn)
        EXPECT_TRUE(kColours.count(name)) << name;
}

} // namespace
