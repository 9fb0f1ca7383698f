// Tween and path components placed in a scene: their fields as scene files
// write them, the operations code calls, and their events bound to other
// components' operations.
#include <string>
#include <vector>

#include "platform/builtins.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_path.h"
#include "platform/ui/image.h"
#include "scene_json.h"
#include "tween_fixture.h"

using namespace platform;
using testing_support::expectNear;
using testing_support::SceneJson;

namespace {

// Loads tween and path components from JSON as a scene would, runs them for counted frames and
// checks positions, pauses and bound events. Slicer is the receiver: describe publishes its
// operations by name so that the JSON events can reach them, and each one logs a word in calls,
// which keeps both count and order. The fixture registers the component types first, since fields
// and operations are looked up by name. Load faults gather in json.errors, so the tests look there
// before they run any frame.
struct Slicer : Component {
    std::vector<std::string> calls;
    void BendObject() { calls.push_back("bend"); }
    void NextPos() { calls.push_back("drop"); }
    void PlayTableHit() { calls.push_back("hit"); }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
    static void describe(Describe<Slicer>& d) {
        d.op("BendObject", &Slicer::BendObject);
        d.op("NextPos", &Slicer::NextPos);
        d.op("PlayTableHit", &Slicer::PlayTableHit);
    }
};

struct AuthoredTweenTest : testing_support::TweenFixture {
    AuthoredTweenTest() {
        registerTweenComponents();
        registry().add<Slicer>("Slicer");
    }
    // The component is attached before its fields are read, so an event in the JSON may name the
    // very component being loaded, as the knife's Restart event does.
    template <class T> T& placed(SceneObject& o, const char* fields) {
        T& c = o.add<T>();
        json.load(c, Json::parse(fields));
        return c;
    }
    SceneJson json;
};

} // namespace

TEST_F(AuthoredTweenTest, KnifeStrokePlaysPausesResumesAndCallsItsBoundEvents) {
    // Manager has to exist before the stroke is loaded, because load settles its deferred
    // references before it returns and looks them up in the active scene.
    Slicer& slicer = object("Manager").add<Slicer>();
    SceneObject& knife = object("knife");
    knife.transform().setLocalPosition({0, 5, 0});
    // The onComplete entries name no component, so the operation name alone has to lead to the
    // Slicer on Manager.
    auto& stroke = placed<TweenAnimation>(knife, R"({
        "kind": "LocalMove", "to": [0, -2, 0], "relative": true, "duration": 0.5, "ease": "Linear",
        "autoPlay": false,
        "onUpdate": [{"target": "Manager", "component": "Slicer", "operation": "BendObject"}],
        "onComplete": [{"target": "Manager", "operation": "NextPos"},
                       {"target": "Manager", "operation": "PlayTableHit"}]})");
    ASSERT_TRUE(json.errors.empty()) << json.errors.front();
    engine.run(10);
    expectNear(knife.transform().localPosition(), {0, 5, 0}); // not played yet
    stroke.Play();
    // 15 of the stroke's 30 frames: the relative move of -2 is half done, so y goes from 5 to 4.
    engine.run(15);
    stroke.Pause(); // the finger is lifted half way
    engine.run(10);
    expectNear(knife.transform().localPosition(), {0, 4, 0});
    // Ten paused frames have passed since, and none of them may add an update call.
    EXPECT_EQ(slicer.count("bend"), 15);
    stroke.Play(); // the next press resumes the same stroke
    engine.run(15);
    expectNear(knife.transform().localPosition(), {0, 3, 0});
    // The last frame logs bend, drop, hit in that order: the update event comes before the
    // completion events, and those run as listed.
    EXPECT_EQ(slicer.calls.back(), "hit");
    EXPECT_EQ(slicer.count("drop"), 1);
    stroke.Play(); // a completed stroke does not play again
    engine.run(5);
    EXPECT_EQ(slicer.count("bend"), 30);
    stroke.Rewind(); // back to the top, from the start value taken at the first start
    expectNear(knife.transform().localPosition(), {0, 5, 0});
    engine.run(5);
    expectNear(knife.transform().localPosition(), {0, 5, 0});
    // Unlike Play, Restart does run a completed stroke again. It starts from y = 5 and ends at 3;
    // a start value taken afresh at the bottom would have ended at 1.
    stroke.Restart();
    engine.run(30);
    expectNear(knife.transform().localPosition(), {0, 3, 0});
    EXPECT_EQ(slicer.count("hit"), 2);
}

TEST_F(AuthoredTweenTest, RestartFromItsOwnCompletionEventPlaysOnWithoutEnd) {
    Slicer& slicer = object("Manager").add<Slicer>();
    SceneObject& knife = object("knife");
    placed<TweenAnimation>(knife, R"({"kind": "LocalMove", "to": [0, 0, 1], "duration": 0.1, "ease": "Linear",
        "onComplete": [{"target": "Manager", "operation": "NextPos"},
                       {"target": "knife", "component": "TweenAnimation", "operation": "Restart"}]})");
    ASSERT_TRUE(json.errors.empty()) << json.errors.front();
    engine.run(30);
    // Plays of six frames each: the restart rewinds at once and the next play
    // begins in the following frame.
    EXPECT_EQ(slicer.count("drop"), 5);
    // Frame 30 is the end of the fifth play, 5 * 6 frames. The restart has already put z back from
    // 1 to 0, and the tween counts as playing although the sixth play has not had a frame yet.
    EXPECT_EQ(knife.transform().localPosition().z, 0);
    EXPECT_TRUE(knife.get<TweenAnimation>()->tween().playing());
}

TEST_F(AuthoredTweenTest, AutoPlayRotateScaleAndFadeComponents) {
    SceneObject& board = object("ParentObj");
    SceneObject& pin = object("pin");
    SceneObject& popup = object("Newobj");
    Image& image = popup.add<Image>();
    placed<TweenAnimation>(board, R"({"kind": "Rotate", "to": [0, 0, 720], "rotateMode": "FullTurn",
        "duration": 1, "loops": 2, "loopType": "Yoyo"})");
    placed<TweenAnimation>(pin, R"({"kind": "Scale", "to": [3, 3, 3], "duration": 0.5, "delay": 0.5})");
    placed<TweenAnimation>(popup, R"({"kind": "Fade", "alpha": 0, "duration": 0.25})");
    ASSERT_TRUE(json.errors.empty()) << json.errors.front();
    // Half a second in, the board is half way through its first play. No ease is given, so the
    // default out-quad applies: 0.75 * 720 = 540 degrees, which looks like 180. The fade needed
    // only 15 frames.
    engine.run(30);
    testing_support::expectTurned(board.transform().rotation(), {0, 0, 720 * 0.75f}); // out-quad half way
    expectNear(pin.transform().localScale(), Vec3::one());                            // still in its delay
    EXPECT_FLOAT_EQ(image.color.a, 0);
    // Frame 120 ends the second yoyo play, which brings the board back to 0. The pin was done at
    // frame 60, after 30 frames of delay and 30 of scaling.
    engine.run(90);
    testing_support::expectTurned(board.transform().rotation(), {0, 0, 0});
    expectNear(pin.transform().localScale(), {3, 3, 3});
}

TEST_F(AuthoredTweenTest, PathGoesThroughItsPointsAtAnEvenSpeed) {
    Slicer& slicer = object("Manager").add<Slicer>();
    SceneObject& bag = object("creamBag");
    auto& path = placed<TweenPath>(bag, R"({"waypoints": [[0, 0, 10], [10, 0, 10]], "duration": 2,
        "ease": "Linear", "onComplete": [{"target": "Manager", "operation": "NextPos"}]})");
    ASSERT_TRUE(json.errors.empty()) << json.errors.front();
    // The bag starts at the origin, so the path has two legs of 10 units and covers 10 units a
    // second: 60 frames bring it exactly to the first waypoint.
    engine.run(60);
    expectNear(bag.transform().position(), {0, 0, 10}, 1e-3f);
    engine.run(30);
    path.Pause();
    // The pause comes at frame 90, half way along the second leg, so x has to stay at 5 through
    // these 30 frames.
    engine.run(30);
    expectNear(bag.transform().position(), {5, 0, 10}, 1e-3f);
    path.Play();
    engine.run(30);
    expectNear(bag.transform().position(), {10, 0, 10});
    EXPECT_EQ(slicer.calls, std::vector<std::string>{"drop"});
}

TEST_F(AuthoredTweenTest, PlayBeforeTheComponentStartsAndDestroyEndsTheTween) {
    SceneObject& tap = object("TAP");
    auto& hint = placed<TweenAnimation>(tap, R"({"kind": "LocalMove", "to": [0, 1, 0], "duration": 1,
        "loops": -1, "loopType": "Yoyo", "autoPlay": false})");
    hint.Play(); // another component's start may come first
    engine.run(30);
    // Half way through the first play the default out-quad has y at 0.75.
    EXPECT_GT(tap.transform().localPosition().y, 0.5f);
    // Only the component is destroyed, not TAP, so the object can still be asked whether a tween
    // runs on it.
    destroy(hint);
    engine.run(30);
    EXPECT_FALSE(isTweening(tap));
}

TEST_F(AuthoredTweenTest, SceneFaultsAreNamed) {
    SceneObject& o = object();
    placed<TweenAnimation>(
        o, R"({"kind": "Wobble", "ease": "Springy", "loopType": "Twice", "rotateMode": "Slow"})");
    // One fault must not stop the load or hide the next: four bad names give four errors, and the
    // count below wants each word in exactly one of them.
    ASSERT_EQ(json.errors.size(), 4u);
    for (const char* word : {"\"Wobble\"", "\"Springy\"", "\"Twice\"", "\"Slow\""})
        EXPECT_EQ(std::count_if(json.errors.begin(), json.errors.end(),
                                [&](const std::string& e) { return e.find(word) != std::string::npos; }),
                  1)
            << word;
}
