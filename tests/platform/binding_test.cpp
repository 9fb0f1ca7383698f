// Scene bindings: reading them from scene JSON, and calling the bound operation
// on the right component with its argument.
#include <gtest/gtest.h>

#include "platform/binding.h"
#include "platform/engine.h"
#include "tween/scene_json.h"

using namespace platform;
using testing_support::SceneJson;

namespace {

// Both operations raise hits, but only Add writes last, so a test can tell which instance was
// reached and with what argument.
struct Counter : Component {
    int hits = 0;
    float last = 0;
    void Hit() { ++hits; }
    void Add(float v) {
        ++hits;
        last = v;
    }
    static void describe(Describe<Counter>& d) {
        d.op("Hit", &Counter::Hit);
        d.op("Add", &Counter::Add);
    }
};
// Binds nothing of its own: the base call hands on Counter's operations, so a binding that names
// "OtherCounter" still finds Add and Hit.
struct OtherCounter : Counter {
    static void describe(Describe<OtherCounter>& d) { d.base<Counter>(); }
};

struct BindingTest : ::testing::Test {
    void SetUp() override {
        registry().add<Counter>("Counter");
        registry().add<OtherCounter>("OtherCounter");
        engine.newScene("Test");
    }
    Engine engine;
};

} // namespace

TEST_F(BindingTest, ReadsTargetComponentOperationAndArgumentKinds) {
    auto& parent = engine.createObject("Root");
    engine.createObject("Leaf", &parent);
    SceneJson js;
    struct Case {
        const char* argument;
        Value expected;
    } cases[] = {
        {"3", 3}, {"2.5", 2.5f}, {"true", true}, {"\"Level2\"", std::string("Level2")}, {"null", {}}};
    for (auto& c : cases) {
        // The raw string stops after the argument's key, and the case's text and a closing brace
        // complete it. The "Level2" case therefore brings its own quotes. 3 must compare equal to
        // an integer, 2.5 to a float, and null to an empty Value.
        auto b = js.read<Binding>(Json::parse(std::string(R"({"target": "Root/Leaf", "component": "Counter",
            "operation": "Add", "argument": )") +
                                              c.argument + "}"));
        EXPECT_EQ(b.target.get(), parent.findChild("Leaf"));
        EXPECT_EQ(b.component, "Counter");
        EXPECT_EQ(b.operation, "Add");
        EXPECT_EQ(b.argument, c.expected) << c.argument;
    }
    EXPECT_TRUE(js.errors.empty());
    // Neither read throws. The unknown target adds one error to the list and the absent operation
    // another, which makes the two counted below.
    js.read<Binding>(Json::parse(R"({"target": "Nowhere", "operation": "Hit"})"));
    js.read<Binding>(Json::parse(R"({"target": "Root"})"));
    EXPECT_EQ(js.errors.size(), 2u);
}

TEST_F(BindingTest, InvokeCallsTheNamedComponentOrEveryComponentWithTheOperation) {
    auto& o = engine.createObject("O");
    auto& a = o.add<Counter>();
    auto& b = o.add<OtherCounter>();
    // The name picks the exact type: a is a Counter, the base of OtherCounter, and stays at 0.
    invoke({o.handle(), "OtherCounter", "Add", 1.5f});
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 1);
    EXPECT_FLOAT_EQ(b.last, 1.5f);
    // With an empty component name both receive Hit, so a goes from 0 to 1 and b from 1 to 2.
    invoke({o.handle(), "", "Hit", {}});
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 2);
}

TEST_F(BindingTest, MissingTargetOrComponentIsMissingObjectAndInvokeAllGoesOn) {
    auto& o = engine.createObject("O");
    auto& a = o.add<Counter>();
    EXPECT_THROW(invoke({Handle<SceneObject>{}, "Counter", "Hit", {}}), MissingObject);
    // The object exists here, but it carries a Counter and no OtherCounter.
    EXPECT_THROW(invoke({o.handle(), "OtherCounter", "Hit", {}}), MissingObject);
    // The first binding fails as above, yet the second still runs. The failure ends up in the
    // trace instead of reaching the caller.
    invokeAll({{Handle<SceneObject>{}, "Counter", "Hit", {}}, {o.handle(), "Counter", "Hit", {}}});
    EXPECT_EQ(a.hits, 1);
    EXPECT_TRUE(engine.trace().has("error"));
}
