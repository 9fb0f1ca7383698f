// The flame path: what the burning match's flame does to the piece its
// particles hit, and the burn sequence of the whole figure.
#include <functional>

#include "match_figure_fixture.h"
#include "platform/physics/capsule_collider.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::MatchFigureScene;

struct FlamePath : MatchFigureScene {
    // Most tests call onParticleHit on this directly, which fixes the piece and the moment of the
    // hit without waiting for particles.
    games::ForObjectActive& flame() { return at("FireStick/Fire").need<games::ForObjectActive>(); }
    // The live objects of this name (the copies of an effect).
    int countNamed(const std::string& name) {
        int n = 0;
        // Returning true keeps the walk going, so each active object is compared by its exact
        // name. Inactive ones are not counted.
        engine.visitActive([&](SceneObject& o) {
            n += o.name == name ? 1 : 0;
            return true;
        });
        return n;
    }
    // A bare object with only a name, a tag and a place. The default z of 12 is the one the
    // missile case expects to find unchanged after the flight.
    SceneObject& piece(const char* tag, Vec3 at = {1.17f, 0.2f, 12}) {
        SceneObject& o = engine.createObject(std::string("Piece ") + tag);
        o.tag = tag;
        o.transform().setPosition(at);
        return o;
    }
    // Lays the figure and strikes the match; the flame waits above the table.
    void readyToBurn(const std::map<std::string, int>& keys = {}) {
        // The order matters: a strike does nothing until the figure is laid and the ready pause is
        // over. The 0.6 s then outlasts the half second after which the strike's animator is
        // switched off. Clearing the trace last makes the win count start from zero.
        load(keys);
        layFigure();
        strike();
        engine.runFor(0.6);
        engine.trace().clear();
    }
};

// What each tag of the piece hit brings, and when the win is raised.
TEST_F(FlamePath, EachTagOfThePieceHitHasItsOwnEnding) {
    struct Case {
        const char* tag;
        std::map<std::string, int> copies; // effect copies alive just after the hit
        const char* retag;                 // the piece's tag after the hit
        double win;                        // seconds from the hit; 0: no win
        double stickoffOff;                // seconds from the hit; 0: stays on
        std::function<void(SceneObject&)> after;
    };
    // For a stick the body goes off first, at 4.35 s, and the win follows 3 s later at 7.35. For
    // the missile and the bomb the win comes first, at 2 s, and the body goes off at 3 s.
    const Case cases[] = {
        {"obj", {{"Flame", 1}}, "None", 7.35, 4.35, [](SceneObject&) {}},
        {"misile",
         {{"Flame", 1}, {"Exhaust", 1}},
         "None",
         2,
         3,
         [this](SceneObject& missile) {
             EXPECT_EQ(countNamed("Flame"), 0) << "its flame is gone after 1 s";
             ASSERT_EQ(missile.childCount(), 1);
             EXPECT_EQ(missile.child(0).name, "Exhaust");
             Vec3 p = missile.transform().position();
             EXPECT_NEAR(p.y, 15, 1e-3f) << "it flew off";
             EXPECT_GE(p.x, -1.5f);
             EXPECT_LE(p.x, 7);
             EXPECT_NEAR(p.z, 12, 1e-3f);
         }},
        {"bomb",
         {{"BombBurn", 1}, {"Blast", 1}},
         "None",
         2,
         3,
         [this](SceneObject& bomb) {
             EXPECT_FALSE(bomb.activeSelf());
             EXPECT_EQ(countNamed("BombBurn") + countNamed("Blast"), 0) << "its effects are gone after 1 s";
         }},
        {"Untagged", {}, "Untagged", 0, 0, [](SceneObject& o) { EXPECT_TRUE(o.activeSelf()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        readyToBurn();
        // Only the stick case needs a real child of the laid figure; the other tags are tried on a
        // bare piece.
        SceneObject& hit = std::string(c.tag) == "obj" ? stick(0) : piece(c.tag);
        double from = engine.clock().time;
        flame().onParticleHit(hit);
        // No frame has run since the hit, so the effect copies must exist as soon as onParticleHit
        // returns.
        for (auto& [name, n] : c.copies)
            EXPECT_EQ(countNamed(name), n) << name;
        EXPECT_EQ(hit.tag, c.retag);
        double stickoffOff = 0;
        // Nine seconds at 60 frames a second, enough to pass the latest win at 7.35 s. Single
        // steps let the loop note the frame in which the body goes off.
        for (int frame = 0; frame < 9 * 60; ++frame) {
            engine.step();
            // Zero stands for "not yet", so only the first inactive frame is recorded. A real time
            // cannot be zero, because a step has already passed.
            if (!stickoffOff && !at("FireStick/Body").activeSelf()) stickoffOff = engine.clock().time - from;
        }
        if (c.win == 0) {
            EXPECT_EQ(wins(), 0);
        } else {
            // Asserted, because winTimes()[0] is read next. The tolerance of 0.02 s is a little
            // over one frame of 1/60 s.
            ASSERT_EQ(wins(), 1);
            EXPECT_NEAR(winTimes()[0] - from, c.win, 0.02);
        }
        EXPECT_NEAR(stickoffOff, c.stickoffOff, 0.02);
        c.after(hit);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(FlamePath, ACaughtStickBurnsTheWholeFigureThroughItsStagesAndItFalls) {
    readyToBurn();
    flame().onParticleHit(stick(0));
    EXPECT_TRUE(engine.trace().has("log", "ForRigidBody2"));
    EXPECT_TRUE(engine.trace().has("haptic", "preset soft"));
    struct Stage {
        double at;
        const char* mesh;
        std::vector<std::string> materials;
        bool falling;
    };
    // The samples at 0.9 and 1.1 s bracket the first change; the later ones show only that a stage
    // has been reached by then. Materials are compared in slot order, so the swap of black and
    // wood at Char4 counts as a change.
    const Stage stages[] = {
        {0.9, "MatchFigure.Stick", {"MatchFigure.Wood", "MatchFigure.Head"}, false},
        {1.1, "MatchFigure.Char2", {"MatchFigure.Wood", "MatchFigure.Black"}, false},
        {2.1, "MatchFigure.Char3", {"MatchFigure.Wood", "MatchFigure.Black"}, false},
        {3.1, "MatchFigure.Char4", {"MatchFigure.Black", "MatchFigure.Wood"}, false},
        {4.1, "MatchFigure.Burnt", {"MatchFigure.Black", "MatchFigure.Wood"}, true},
    };
    double from = engine.clock().time;
    // Taken while the sticks are still kinematic, as the reference for the fall below.
    std::vector<Vec3> stood;
    for (int i = 0; i < sticks(); ++i)
        stood.push_back(stick(i).transform().position());
    for (const Stage& s : stages) {
        // Runs only the time left to the stage, for instance 0.2 s from 0.9 to 1.1. Measuring from
        // the hit keeps frame rounding from adding up over the stages.
        engine.runFor(from + s.at - engine.clock().time);
        SCOPED_TRACE(s.mesh);
        for (int i = 0; i < sticks(); ++i) {
            EXPECT_EQ(meshOf(stick(i)), s.mesh) << i;
            EXPECT_EQ(materialsOf(stick(i)), s.materials) << i;
            EXPECT_EQ(falling(stick(i)), s.falling) << i;
        }
    }
    EXPECT_TRUE(engine.trace().has("sound", "burning_S stop"));
    engine.runFor(2);
    for (int i = 0; i < sticks(); ++i) {
        Vec3 now = stick(i).transform().position();
        EXPECT_NEAR(now.x, stood[i].x, 0.3f) << "stick " << i << " falls where it stood";
        EXPECT_NEAR(now.z, stood[i].z, 0.3f) << i;
        EXPECT_GT(now.y, 0) << "and lies on the table";
        EXPECT_LT(now.y, stood[i].y + 0.01f) << i;
    }
}

// Each caught stick keeps its own timing although the first hit already burns the whole figure.
// Hits at 0, 0.5 and 1 s raise wins at 7.35, 7.85 and 8.35 s.
TEST_F(FlamePath, SticksCaughtHalfASecondApartRaiseTheWinOnceEach) {
    readyToBurn();
    double from = engine.clock().time;
    for (int i = 0; i < 3; ++i) {
        flame().onParticleHit(stick(i));
        engine.runFor(0.5);
    }
    // The first hit changed this stick's tag to "None", so it no longer counts as a stick to
    // catch.
    flame().onParticleHit(stick(0)); // caught already: nothing more
    // This runs to about 9.5 s. A win from the repeated hit at 1.5 s would fall at 8.85 s and so
    // would be counted.
    engine.runFor(8);
    ASSERT_EQ(wins(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(winTimes()[i] - from, 7.35 + 0.5 * i, 0.03) << i;
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_EQ(engine.trace().count("anim", "UiCanvas/Win Show"), 3u)
        << "the end screen shows again at each raise";
}

// Level 10 wraps to figure 0, so the burn must use the wrapped index and not the level itself to
// find its sticks.
TEST_F(FlamePath, AtLevelTenTheFigureShownIsTheOneThatBurns) {
    readyToBurn({{"StickBurningLevel", 10}});
    ASSERT_EQ(game().MainNum, 0);
    flame().onParticleHit(stick(0));
    engine.runFor(2.05);
    for (int i = 0; i < sticks(); ++i)
        EXPECT_EQ(meshOf(game().Levels[0]->child(i)), "MatchFigure.Char3") << i;
}

TEST_F(FlamePath, TheFlamesParticlesCatchTheStickTheMatchIsHeldOver) {
    readyToBurn();
    // The head has its own way of lighting sticks, through the sphere it leaves, and would blur
    // which of the two caught this one.
    at("FireStick/Head").setActive(false); // the flame alone
    matchOnto(stick(2));
    engine.runFor(0.5);
    EXPECT_EQ(stick(2).tag, "None");
    EXPECT_TRUE(engine.trace().has("log", "ForRigidBody2"));
    // The particles may also catch neighbouring sticks, so the number is not fixed: there must be
    // one flame copy for each catch logged.
    EXPECT_EQ(countNamed("Flame"), static_cast<int>(engine.trace().count("log", "ForRigidBody2")));
}

} // namespace
