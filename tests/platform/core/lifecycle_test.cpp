// The order in which the engine runs handlers: creation, enabling, start,
// per-frame steps, destruction at the end of the frame, copies and loads.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/fields.h"
#include "probe.h"
#include "test_scene_source.h"

using namespace platform;
using testing_support::callLog;
using testing_support::callsOf;
using testing_support::Probe;

namespace {

// No scene is made here, so each test creates or loads its own. The call log is a static shared by
// all tests in the program and must be emptied, or entries of an earlier test would show up in the
// comparisons.
struct LifecycleTest : ::testing::Test {
    void SetUp() override {
        registry().add<Probe>("Probe");
        callLog().clear();
    }
    Engine engine;
};

// Unlike add<Probe>(), which on a live object runs creation and enabling before the caller can set
// the label, this gives the probe its label and enabled flag first. Its "create" entry therefore
// already carries the right label. The object takes ownership through attach.
Probe& probe(SceneObject& o, const std::string& label, bool enabled = true) {
    // Built the way the loader builds: fields set before the object goes live.
    auto p = std::make_unique<Probe>();
    p->label = label;
    p->setEnabled(enabled);
    return static_cast<Probe&>(*o.attach(std::move(p), typeid(Probe)));
}

} // namespace

TEST_F(LifecycleTest, SceneLoadRunsCreationAndEnablingOfAllBeforeAnyStart) {
    auto source = std::make_unique<TestSceneSource>();
    // The objects are filled while still outside the scene and handed over at the end. Creation
    // and enabling then run in pairs, component by component, and "off" is created but not
    // enabled.
    source->add("Level", [](Scene& s) {
        auto a = std::make_unique<SceneObject>("A");
        probe(*a, "a");
        auto b = std::make_unique<SceneObject>("B");
        probe(*b, "b");
        probe(*b, "off", false);
        s.adopt(std::move(a));
        s.adopt(std::move(b));
    });
    engine.setSceneSource(std::move(source));
    ASSERT_TRUE(engine.loadSceneNow("Level"));
    EXPECT_EQ(callLog(),
              (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable", "off:create"}));
    callLog().clear();
    // The step goes through the handlers in rounds: both starts, then both frames, then both late
    // calls. The disabled probe takes part in none.
    engine.step();
    EXPECT_EQ(callLog(),
              (std::vector<std::string>{"a:start", "b:start", "a:frame", "b:frame", "a:late", "b:late"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    engine.newScene("T");
    auto& o = engine.createObject("O");
    auto& p = o.add<Probe>();
    p.label = "p";
    // Disabled before the first step, so the step below must leave it without a start. The
    // creation and enabling that add caused are cleared from the log with the rest.
    p.setEnabled(false);
    engine.step();
    callLog().clear();
    // Enabling is logged by this call itself, while start waits for the next step and comes just
    // before the first frame call. The later disable and enable are logged with no step after
    // them.
    p.setEnabled(true);
    engine.step();
    p.setEnabled(false);
    p.setEnabled(true);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"p:enable", "p:start", "p:frame", "p:late", "p:disable",
                                                   "p:enable"}));
}

namespace {
// Copies a template in its per-frame step and sets a field before start.
class Spawner : public Component {
  public:
    Handle<SceneObject> original;
    Handle<SceneObject> made;
    void onFrame() override {
        // One copy only; without this test every frame would add another.
        if (made) return;
        SceneObject& c = copy(*original);
        // The copy has already been created and enabled here and still bears the label taken from
        // the template, so this logs "tpl:copied". Only entries after the next line read "copy".
        c.get<Probe>()->note("copied");
        c.get<Probe>()->label = "copy";
        made = c.handle();
    }
};
} // namespace

TEST_F(LifecycleTest, CopyRunsCreationAndEnablingInsideTheCall) {
    registry().add<Spawner>("Spawner");
    engine.newScene("T");
    auto& tpl = engine.createObject("Tpl");
    tpl.add<Probe>().label = "tpl";
    auto& sp = engine.createObject("S").add<Spawner>();
    sp.original = tpl.handle();
    engine.step(); // the template starts; the spawner copies it
    // Drops the template's frame and late calls, which do not matter here. rfind with position 0
    // can match only at the start of the string, so it serves as a prefix test.
    auto copyCalls = [] {
        std::vector<std::string> out;
        for (auto& c : callLog())
            if (c.rfind("tpl:frame", 0) != 0 && c.rfind("tpl:late", 0) != 0) out.push_back(c);
        return out;
    };
    // The first two entries say "p" because add ran those handlers before the label was set.
    EXPECT_EQ(copyCalls(), (std::vector<std::string>{"p:create", "p:enable", "tpl:start", "tpl:create",
                                                     "tpl:enable", "tpl:copied"}));
    callLog().clear();
    engine.step(); // the field written after the copy call is what start sees
    EXPECT_EQ(callLog().at(0), "copy:start");
    EXPECT_EQ(sp.made->name, "Tpl"); // a copy keeps its original's name
}

TEST_F(LifecycleTest, DestructionRequestedInAHandlerTakesEffectAtTheEndOfTheFrame) {
    engine.newScene("T");
    auto& o = engine.createObject("O");
    o.add<Probe>().label = "p";
    // The child has no probe; its handle alone shows that it goes with its parent.
    auto child = engine.createObject("C", &o).handle();
    engine.step();
    callLog().clear();
    Handle<SceneObject> h = o.handle();
    destroy(o);
    EXPECT_TRUE(h);                // still there until the frame ends
    EXPECT_EQ(find("O"), nullptr); // but no longer found
    // The object still gets its frame and late calls in this step, then is disabled and destroyed
    // at the end of it.
    engine.step();
    EXPECT_EQ(callLog(), (std::vector<std::string>{"p:frame", "p:late", "p:disable", "p:destroy"}));
    EXPECT_FALSE(h);
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, DelayedDestructionWaitsItsTime) {
    engine.newScene("T");
    auto h = engine.createObject("O").handle();
    destroy(*h, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the further 0.06 s makes 0.51 s and passes it.
    engine.runFor(0.45);
    EXPECT_TRUE(h);
    engine.runFor(0.06);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, SceneLoadRequestedMidFrameHappensAtItsEndAndTheFirstWins) {
    auto source = std::make_unique<TestSceneSource>();
    source->add("One", [](Scene& s) { probe(s.adopt(std::make_unique<SceneObject>("X")), "one"); });
    source->add("Two", [](Scene& s) { probe(s.adopt(std::make_unique<SceneObject>("Y")), "two"); });
    source->add("Three", [](Scene& s) { probe(s.adopt(std::make_unique<SceneObject>("Z")), "three"); });
    engine.setSceneSource(std::move(source));
    ASSERT_TRUE(engine.loadSceneNow("One"));
    auto& keeper = engine.createObject("Keeper");
    // Marks the object to outlive the change of scene; the look-up after the load relies on it.
    keeper.keepAcrossLoads();
    engine.step();
    callLog().clear();
    // Both calls only leave a request, so "One" stays active until the step ends. "Two" was asked
    // for first and wins; "three" never appears in the log.
    engine.loadScene("Two");
    engine.loadScene("Three");
    EXPECT_EQ(engine.activeScene().name(), "One");
    // The old scene finishes its frame and late calls and is torn down before anything of the new
    // one is created. The new probe's start is not part of this step.
    engine.step();
    EXPECT_EQ(engine.activeScene().name(), "Two");
    EXPECT_EQ(callLog(), (std::vector<std::string>{"one:frame", "one:late", "one:disable", "one:destroy",
                                                   "two:create", "two:enable"}));
    EXPECT_NE(find("Keeper"), nullptr);
    EXPECT_TRUE(engine.trace().has("scene", "Two 1"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndLookupsSkipIt) {
    engine.newScene("T");
    auto& parent = engine.createObject("P");
    auto& child = engine.createObject("C", &parent);
    child.tag = "obj";
    child.add<Probe>().label = "c";
    engine.step();
    callLog().clear();
    // Only the parent's own flag changes. The child keeps activeSelf, but its probe is disabled
    // because an ancestor is off.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(findWithTag("obj"), nullptr);
    EXPECT_EQ(findComponent<Probe>(), nullptr);
    EXPECT_EQ(parent.findChild("C"), &child); // path look-ups see inactive objects
    // Coming back logs a single enable: creation is not run a second time.
    parent.setActive(true);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST_F(LifecycleTest, ReparentingKeepsOrSetsTheWorldPlacement) {
    engine.newScene("T");
    auto& a = engine.createObject("A");
    a.transform().setPosition({10, 0, 0});
    a.transform().setEulerAngles({0, 90, 0});
    auto& b = engine.createObject("B");
    b.transform().setPosition({10, 0, 5});
    // true keeps the world placement, so b stays at (10, 0, 5) although its new parent is moved
    // and turned.
    b.setParent(&a, true);
    Vec3 p = b.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    auto& c = engine.createObject("C");
    c.transform().setLocalPosition({0, 0, 1});
    // false keeps the local values and lets the world placement change: (0, 0, 1) turned by 90
    // about y is (1, 0, 0), and the parent's 10 makes x 11.
    c.setParent(&a, false);
    p = c.transform().position(); // local (0,0,1) under a turn of 90 about y
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_EQ(&a.child(1), &c);
}

TEST(EulerAngles, RoundTripInTheGamesOrder) {
    for (Vec3 e : {Vec3{16, 0, 0}, Vec3{30, 45, 60}, Vec3{0, 270, 10}, Vec3{350, 10, 200}}) {
        // The rotations are compared, not the angles, since different angle triples can describe
        // the same turn.
        Vec3 back = Quat::euler(e).eulerAngles();
        EXPECT_LT(angleBetween(Quat::euler(back), Quat::euler(e)), 0.1f);
    }
    // z first, then x, then y: forward turned 90 about x then 90 about y points down... about y.
    Vec3 f = Quat::euler({90, 90, 0}) * Vec3::forward();
    EXPECT_NEAR(f.y, -1, 1e-5);
    // A turn of 90 about y alone takes forward, +z, to +x.
    Vec3 r = Quat::euler({0, 90, 0}) * Vec3::forward();
    EXPECT_NEAR(r.x, 1, 1e-5);
}

namespace {
// Reads the same clock from both handlers, to show that its answer depends on which one is
// running.
class StepClock : public Component {
  public:
    float physicsDelta = 0, frameDelta = 0;
    void onPhysicsStep() override { physicsDelta = Time::delta(); }
    void onFrame() override { frameDelta = Time::delta(); }
};
} // namespace

TEST_F(LifecycleTest, FrameTimeInsideAPhysicsStepIsTheStep) {
    engine.newScene("T");
    auto& c = engine.createObject("O").add<StepClock>();
    // Three frames of 1/60 s make 0.05 s, enough for a physics step of 0.02 s; a single frame is
    // shorter than one step.
    engine.run(3);
    EXPECT_FLOAT_EQ(c.physicsDelta, 0.02f);
    EXPECT_FLOAT_EQ(c.frameDelta, 1.0f / 60.0f);
}

TEST_F(LifecycleTest, LookupsByTypeSkipComponentsWhoseDestructionIsRequested) {
    engine.newScene("T");
    auto& o = engine.createObject("O");
    auto& gone = o.add<Probe>();
    auto& kept = engine.createObject("K").add<Probe>();
    // No step follows, so the destruction is still pending while the look-ups run.
    destroy(gone);
    EXPECT_EQ(findComponent<Probe>(), &kept);
    EXPECT_EQ(findComponents<Probe>(), (std::vector<Probe*>{&kept}));
}
