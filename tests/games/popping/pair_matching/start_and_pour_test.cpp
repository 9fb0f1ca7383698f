// The stored level at start, the labels, the pour held on its button, and the
// end screen's next and replay buttons.
#include <climits>

#include "pair_matching_fixture.h"
#include "platform/vector_text.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::PairMatchingScene;

TEST_F(PairMatchingScene, AStoredLevelOfZeroOrBelowBecomesOne) {
    struct Case {
        const char* name;
        std::map<std::string, int> keys;
        int stored;
    };
    const Case cases[] = {
        {"missing key", {}, 1},
        {"zero", {{"level", 0}}, 1},
        {"negative", {{"level", -4}}, 1},
        {"a later level", {{"level", 7}}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one engine, so the level stored by the previous case is overwritten
        // first. A 1 read back must then have been written by this load.
        engine.store().setInt("level", 0);
        load(c.keys);
        engine.step();
        EXPECT_EQ(engine.store().getInt("level"), c.stored);
        EXPECT_EQ(label("Ui/LevelText"), "Level:" + std::to_string(c.stored)) << "no blank after the colon";
    }
    EXPECT_EQ(errors(), "");
}

// Matching goes by name while the tests look objects up by path, so the list must hold 50
// different objects under 25 names, each used twice.
TEST_F(PairMatchingScene, EveryObjectStartsOffAndFreeAndThePairsShareANameButNotAPath) {
    load();
    std::map<std::string, int> names;
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& o = object(i);
        EXPECT_FALSE(o.activeSelf()) << o.path();
        EXPECT_EQ(o.tag, "obj") << o.path();
        names[o.name] += 1;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(&object(j), &o) << "listed twice: " << o.path();
    }
    EXPECT_EQ(names.size(), 25u);
    for (auto& [name, count] : names)
        EXPECT_EQ(count, 2) << name;
}

TEST_F(PairMatchingScene, ThePourPutsOutOneObjectAWaitWhileTheButtonIsHeld) {
    load();
    EXPECT_TRUE(at("Ui/HoldHint").activeSelf());
    engine.input().press(uiCentre("Ui/Pour"));
    engine.step();
    EXPECT_FALSE(at("Ui/HoldHint").activeSelf());
    EXPECT_EQ(shownObjects(), 1) << "the first object comes out with the press";
    // The poured count trails the shown count by one, since an object counts as poured in the
    // frame after it appears. Nine more frames give 10 shown and 9 poured.
    EXPECT_EQ(game().poured(), 0);
    // run takes a number of frames, while runFor takes seconds.
    engine.run(9);
    EXPECT_EQ(shownObjects(), 10);
    EXPECT_EQ(game().poured(), 9);
    EXPECT_EQ(lines("sound", "Ui/Pour play Match3DPour"), 9u);

    // Let go of midway: the pour stops; the next press goes on from there.
    engine.input().release();
    engine.run(30);
    EXPECT_EQ(shownObjects(), 10);
    EXPECT_EQ(game().poured(), 9);
    engine.input().press(uiCentre("Ui/Pour"));
    // The tenth object was already out but not yet counted, so the pour resumes with it and the
    // shown count stays at 10 for this frame. The eleventh follows in the next one.
    engine.step();
    EXPECT_EQ(shownObjects(), 10) << "the press pours the object it had put out again";
    engine.step();
    EXPECT_EQ(shownObjects(), 11);
    EXPECT_FALSE(game().playing());

    ASSERT_TRUE(runUntil([this] { return game().playing(); }, 2));
    EXPECT_EQ(game().poured(), 50);
    EXPECT_EQ(shownObjects(), 50);
    EXPECT_FALSE(at("Ui/Pour").activeSelf());
    EXPECT_FALSE(at("Ui/HoldHint").activeSelf());
    EXPECT_TRUE(at("Ui/PickHint").activeSelf());
    EXPECT_TRUE(at("Ui/PlaceHint").activeSelf());
    EXPECT_TRUE(at("Arrow").activeSelf());
    engine.input().release();
    engine.runFor(2);
    // The sound goes with the poured count, so the interrupted object is not heard twice.
    EXPECT_EQ(lines("sound", "Ui/Pour play Match3DPour"), 50u);

    // Every object landed on the table, inside its rims.
    for (int i = 0; i < kObjects; ++i) {
        // The two seconds run above let the objects fall before their positions are read.
        Vec3 p = object(i).transform().position();
        EXPECT_TRUE(p.y > 0 && p.y < 4 && p.x > -6 && p.x < 5.5f && p.z > -21.5f && p.z < -1.5f)
            << object(i).path() << " at " << platform::vectorText(p);
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(PairMatchingScene, TheClockAndTheLabelsStartWithThePlay) {
    load();
    EXPECT_EQ(label("Ui/TotalStar"), "0");
    EXPECT_EQ(label("Ui/LevelText"), "Level:1");
    engine.input().press(uiCentre("Ui/Pour"));
    ASSERT_TRUE(runUntil([this] { return game().playing(); }, 3));
    // Six minutes are held as 5 minutes and 60 seconds, so the minutes read 5 from the first
    // moment of play.
    EXPECT_EQ(game().minutesLeft(), 5);
    engine.step();
    EXPECT_EQ(label("Ui/MinuteTime"), "5:");
    // After one frame nearly 60 seconds are left and the label reads 59, so the fraction is cut
    // off, not rounded.
    EXPECT_EQ(label("Ui/SecondTime"), "59");
    ASSERT_TRUE(runUntil([this] { return game().minutesLeft() == 4; }, 61));
    // The labels are a frame behind when a minute turns over: the game already has 4 minutes left
    // while they still read "5:" and "0".
    EXPECT_EQ(label("Ui/MinuteTime"), "5:");
    EXPECT_EQ(label("Ui/SecondTime"), "0");
    engine.step();
    EXPECT_EQ(label("Ui/MinuteTime"), "4:");
    EXPECT_EQ(label("Ui/SecondTime"), "59");
}

TEST_F(PairMatchingScene, NextRaisesTheSharedLevelAndReplayKeepsIt) {
    struct Case {
        const char* name;
        const char* operation;
        int before;
        int after;
    };
    const Case cases[] = {
        {"next", "NextButton", 1, 2},
        {"next at the largest integer", "NextButton", INT_MAX, INT_MAX},
        {"replay", "ReplayButton", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load({{"level", c.before}});
        // The load above has written its own scene line, so the trace is emptied to let only the
        // button's reload satisfy the check below.
        engine.trace().clear();
        at("CollectObjects").sendMessage(c.operation);
        // The level is read before any frame runs, so the handler must store it at once. At
        // INT_MAX it stays as it is, because adding one would overflow.
        EXPECT_EQ(engine.store().getInt("level"), c.after);
        engine.step();
        EXPECT_TRUE(engine.trace().has("scene", "Match3D"));
        EXPECT_EQ(game().poured(), 0) << "a new play";
    }
    EXPECT_EQ(errors(), "");
}

} // namespace
