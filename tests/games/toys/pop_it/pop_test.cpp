// The pop of one bubble and what may meet it: its steps in order, its ten
// frames of sinking, fingers together, a count passing its number, a face
// larger than its number, a pop during the turn, and faces without bubbles.
#include <algorithm>

#include "pop_it_fixture.h"

namespace {

using testing_support::PopItScene;
using testing_support::PopItToy;
using testing_support::SceneObject;
using testing_support::Vec3;

// The index in the trace of the first line of this kind containing `text`; -1 when absent.
long lineIndex(platform::Engine& engine, std::string_view kind, std::string_view text) {
    const auto& lines = engine.trace().lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == kind && lines[i].text.find(text) != std::string::npos)
            return static_cast<long>(i);
    return -1;
}

// One toy's expected pop. firstWeight is the blend-shape weight read after the press frame itself,
// so it is the value the sinking starts from: 0 for Red, 2 for Blue.
struct PopRow {
    const char* toy;
    float firstWeight;
    const char* soundSource; // null: the bubble's own
};

TEST_F(PopItScene, APopGivesItsHapticFirstThenItsSoundAndSinksItsBubbleOverTenFrames) {
    load();
    for (PopRow row : {PopRow{"Red", 0, nullptr}, PopRow{"Blue", 2, nullptr}, PopRow{"Rabit", 2, nullptr},
                       PopRow{"MickyMouse", 0, "Toys/MickyMouse/mickymouse"}}) {
        SCOPED_TRACE(row.toy);
        PopItToy& t = show(row.toy);
        SceneObject& bubble = *bubbles(first(t))[4];
        // Showing the toy may itself leave lines in the trace; cleared here, the counts of one
        // below belong to this pop alone.
        engine.trace().clear();

        // The finger stays on the bubble for twenty frames: one pop.
        engine.input().press(screenOf(bubble));
        std::vector<float> weights;
        for (int frame = 0; frame < 20; ++frame) {
            engine.step();
            weights.push_back(weight(bubble));
        }
        engine.input().release();
        engine.step();
        // One value a frame for ten frames, then a plateau. Blue starts at 2, so it reads 2, 12,
        // 22 and so on up to 92 in the tenth frame, and 92 for the ten frames after.
        std::vector<float> expected;
        for (int k = 0; k < 10; ++k)
            expected.push_back(row.firstWeight + 10.0f * static_cast<float>(k));
        expected.resize(20, row.firstWeight + 90);
        EXPECT_EQ(weights, expected);

        // Counted without a text, so a second haptic or sound of whatever wording during the
        // twenty held frames would fail here.
        EXPECT_EQ(engine.trace().count("haptic"), 1u);
        EXPECT_EQ(engine.trace().count("sound"), 1u);
        std::string source = row.soundSource ? row.soundSource : bubble.path();
        long haptic = lineIndex(engine, "haptic", "preset soft");
        long sound = lineIndex(engine, "sound", source + " play PopItPop");
        // lineIndex gives -1 for a missing line, which would let the order check below pass
        // without a haptic; hence the assertion first.
        ASSERT_GE(haptic, 0);
        EXPECT_GT(sound, haptic);
        if (row.soundSource) {
            long hit = lineIndex(engine, "log", "hit");
            EXPECT_GE(hit, 0);
            EXPECT_LT(hit, haptic) << "the toy with one sound logs \"hit\" before anything else";
        }
        EXPECT_FALSE(poppable(bubble));
        EXPECT_EQ(t.popCount(), 1);
        EXPECT_EQ(t.assignedCount(), 1);
        EXPECT_TRUE(t.lastPopped() == bubble.handle());
    }
}

TEST_F(PopItScene, TwoFingersOnTwoBubblesInOneFramePopBothInTouchOrder) {
    load();
    PopItToy& t = show("Red");
    auto all = bubbles(first(t));
    engine.trace().clear();
    // pressTogether numbers the fingers by position in the list: finger 0 is on bubble 2 and
    // finger 1 on bubble 7. The sounds must follow that order, and the last popped bubble is the
    // later finger's.
    pressTogether({all[2], all[7]});
    EXPECT_FALSE(poppable(*all[2]));
    EXPECT_FALSE(poppable(*all[7]));
    EXPECT_EQ(texts("sound"), (std::vector<std::string>{all[2]->path() + " play PopItPop",
                                                        all[7]->path() + " play PopItPop"}));
    EXPECT_EQ(engine.trace().count("haptic"), 2u);
    EXPECT_TRUE(t.lastPopped() == all[7]->handle());
    EXPECT_EQ(t.popCount(), 2);
}

// A tap and whether it pops. The depth in `at` sets the ray's reach: from the camera at z -10, z
// 85 is 95 units away and z 95 is 105, either side of the limit of 100.
struct RayCase {
    const char* name;
    bool placed; // a copy of a bubble stands at `at`
    Vec3 at;     // the camera stands at z -10
    const char* tag;
    bool pops;
};

TEST_F(PopItScene, OnlyTheNearestColliderWithinAHundredUnitsAndWithTheBubbleTagPops) {
    load();
    const RayCase cases[] = {
        {"nothing under the finger", false, {0, -3.5f, 0}, "", false},
        {"an untagged object in front of a bubble", true, {-1.55f, 0.56f, -1.5f}, "Untagged", false},
        {"another toy's bubble tag", true, {-1.55f, 0.56f, -1.5f}, "hit1", false},
        {"a bubble 95 units away", true, {0, -3, 85}, "hit", true},
        {"a bubble 105 units away", true, {0, -3, 95}, "hit", false},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        PopItToy& t = show("Red");
        // The bubble behind the two copies at z -1.5. It must stay poppable in every case: a copy
        // in front that does not pop still stops the ray from reaching it.
        SceneObject& bubble1 = *bubbles(first(t))[0];
        if (c.placed) {
            // The copy brings a bubble's collider along, so its tag and its distance are what
            // decide the outcome.
            SceneObject& stand = engine.copy(*bubbles(first(t))[5], c.at, platform::Quat::identity());
            stand.tag = c.tag;
            engine.step();
        }
        engine.trace().clear();
        tapAt(screenPoint(c.at));
        EXPECT_EQ(engine.trace().has("haptic"), c.pops);
        EXPECT_EQ(t.popCount(), c.pops ? 1 : 0);
        EXPECT_TRUE(poppable(bubble1));
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(PopItScene, ACountPassingItsNumberInOneFrameTurnsOnceAndCarriesNothing) {
    load();
    PopItToy& t = show("Red");
    addBubbles(t, 2);
    engine.step();
    auto all = bubbles(first(t));
    for (int i = 0; i < 16; ++i)
        tapBubble(*all[i]);
    EXPECT_FALSE(turning(t));
    // 16 pops and 3 more make 19, one past Red's 18. The count must read 0 afterwards; 1 would
    // mean the surplus pop had been kept for the other face.
    pressTogether({all[16], all[17], all[18]});
    EXPECT_TRUE(turning(t));
    EXPECT_EQ(t.popCount(), 0);
    EXPECT_EQ(t.assignedCount(), 0);
    engine.runFor(1.1);
    EXPECT_EQ(logLines("1"), 1) << "one reset";
    // all[18] is "Extra 1", the first one after the 18 original bubbles, and the face has 20
    // indexes to log it at.
    EXPECT_EQ(logLines("Extra 1"), 20) << "the last of the three, logged at each index";
    EXPECT_LT(offBy(t, {0, 180, 0}), 0.01f);

    // The second face needs its full 18.
    auto back = bubbles(second(t));
    // With a pop carried over, the 17th tap would already start the turn.
    for (int i = 0; i < 17; ++i)
        tapBubble(*back[i]);
    EXPECT_FALSE(turning(t));
    tapBubble(*back[17]);
    EXPECT_TRUE(turning(t));
    EXPECT_EQ(errors(), "");
}

TEST_F(PopItScene, AFaceLargerThanItsNumberTurnsAtTheNumberAndItsRestCountsForTheOtherFace) {
    load();
    PopItToy& t = show("Red");
    addBubbles(t, 2);
    engine.step();
    auto front = bubbles(first(t));
    ASSERT_EQ(front.size(), 20u);
    for (int i = 0; i < 18; ++i)
        tapBubble(*front[i]);
    EXPECT_TRUE(turning(t));

    // Still poppable while the toy turns; the pop counts for the second face.
    engine.runFor(0.1);
    // The count went back to 0 when the turn began, so this pop makes it 1, and the reset at the
    // turn's end must leave that 1 standing.
    tapBubble(*front[18]);
    EXPECT_FALSE(poppable(*front[18]));
    EXPECT_EQ(t.popCount(), 1);
    engine.runFor(1);
    EXPECT_FALSE(turning(t));
    EXPECT_LT(offBy(t, {0, 180, 0}), 0.01f);
    // The reset raises the bubble popped during the turn as well, though its pop still counts for
    // the other face.
    EXPECT_TRUE(allRaised(first(t)));
    EXPECT_EQ(poppableCount(first(t)), 0) << "the unpopped extra is locked with the rest";
    EXPECT_EQ(poppableCount(second(t)), 20);
    EXPECT_EQ(t.popCount(), 1);

    auto back = bubbles(second(t));
    for (int i = 0; i < 17; ++i)
        tapBubble(*back[i]);
    EXPECT_TRUE(turning(t)) << "17 more make the 18";
    EXPECT_EQ(errors(), "");
}

TEST_F(PopItScene, AHeldPointerToyWithoutBubblesCountsNoneAndNeverTurns) {
    load();
    for (const char* name : {"Rabit", "MickyMouse"}) {
        SCOPED_TRACE(name);
        // The toy list: every toy off until the scene shows one.
        engine.store().setString("activityname", "");
        ASSERT_TRUE(engine.loadSceneNow("PopIt"));
        engine.step();
        PopItToy& t = toy(name);
        // bubbles() returns a list of its own, so destroying the objects does not disturb the
        // loop. They go before the toy is switched on, so that its start counts an empty face; a
        // reload through show() would bring them back.
        for (SceneObject* b : bubbles(first(t)))
            engine.destroy(*b);
        engine.step();
        showAsIs(name);
        EXPECT_EQ(t.facePops(), 0);
        engine.input().press(screenPoint(t.rotate->transform().position()));
        // A count of 0 equals the face's number of 0 in each of these frames, which must not be
        // taken for a full face.
        engine.run(60);
        engine.input().release();
        engine.step();
        EXPECT_FALSE(turning(t));
        EXPECT_LT(offBy(t, {0, 0, 0}), 0.01f);
        EXPECT_EQ(t.popCount(), 0);
        EXPECT_FALSE(engine.trace().has("haptic"));
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(PopItScene, AFaceOfTwiceItsNumberPoppedAgainDuringTheTurnResetsOnce) {
    load();
    PopItToy& t = show("Red");
    addBubbles(t, 18);
    engine.step();
    auto front = bubbles(first(t));
    for (int i = 0; i < 18; ++i)
        tapBubble(*front[i]);
    EXPECT_TRUE(turning(t));
    // The other 18 at once, early in the turn: a second turn to 180 starts.
    pressTogether(std::vector<SceneObject*>(front.begin() + 18, front.end()));
    EXPECT_EQ(t.popCount(), 0);
    EXPECT_TRUE(t.lastPopped());
    // Longer than the 1.1 s given to a single turn, because the second starts some frames after
    // the first.
    engine.runFor(1.2);
    EXPECT_FALSE(turning(t));
    EXPECT_LT(offBy(t, {0, 180, 0}), 0.01f);
    EXPECT_EQ(logLines("1"), 2) << "both turns end in the reset";
    // One line for each of the 36 bubbles; a second reset of the faces would log more.
    EXPECT_EQ(logLines("Extra 18"), 36) << "only the first resets the faces";
    EXPECT_EQ(poppableCount(first(t)), 0);
    EXPECT_EQ(poppableCount(second(t)), 36);
    EXPECT_TRUE(allRaised(first(t)));
    EXPECT_FALSE(t.lastPopped());
    EXPECT_EQ(errors(), "");
}

} // namespace
