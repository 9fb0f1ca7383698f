// A transform's changed flag: set by every write to it or to a parent's and
// by a move to another parent, cleared only by code.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene_object.h"

using namespace platform;

namespace {

// Checks what raises a transform's changed flag on a small tree: the leaf hangs under Middle,
// which hangs under Root, with a sibling beside the leaf and a separate object to move it to. A
// table pairs each action with the answer expected, and the loop clears the flag before running
// each one.
struct TransformChangedTest : ::testing::Test {
    Engine engine;
    Scene& scene = engine.newScene("Test");
    // Members are initialised in the order they are declared, so a parent has to stand above its
    // children here.
    SceneObject& root = engine.createObject("Root");
    SceneObject& middle = engine.createObject("Middle", &root);
    SceneObject& leaf = engine.createObject("Leaf", &middle);
    SceneObject& sibling = engine.createObject("Sibling", &middle);
    SceneObject& other = engine.createObject("Other");
};

TEST_F(TransformChangedTest, WritesAlongTheChainSetItAndOnlyCodeClearsIt) {
    EXPECT_TRUE(leaf.transform().hasChanged()) << "set at first";
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // tree through the fixture passed in.
        void (*write)(TransformChangedTest&);
        bool sets;
    };
    // The cases run in order on one tree. The second relies on the first having left the leaf at
    // (1, 2, 3), which makes its write an equal one.
    const Case cases[] = {
        {"own position",
         [](TransformChangedTest& t) {
             t.leaf.transform().setPosition({1, 2, 3});
         },
         true},
        {"the same value again",
         [](TransformChangedTest& t) {
             t.leaf.transform().setPosition({1, 2, 3});
         },
         true},
        {"parent's rotation",
         [](TransformChangedTest& t) {
             t.middle.transform().setLocalEulerAngles({0, 30, 0});
         },
         true},
        {"grandparent's scale",
         [](TransformChangedTest& t) {
             t.root.transform().setLocalScale({2, 2, 2});
         },
         true},
        {"reads", [](TransformChangedTest& t) { (void)t.leaf.transform().position(); }, false},
        {"an object beside it",
         [](TransformChangedTest& t) {
             t.sibling.transform().translate({1, 0, 0});
         },
         false},
        {"a child of it",
         [](TransformChangedTest& t) {
             t.engine.createObject("Child", &t.leaf).transform().setLocalPosition({0, 1, 0});
         },
         false},
        {"a move to another parent", [](TransformChangedTest& t) { t.leaf.setParent(&t.other, false); },
         true},
    };
    for (const Case& c : cases) {
        leaf.transform().setHasChanged(false);
        // Without this check, a flag that could not be cleared would pass every case that expects
        // true.
        ASSERT_FALSE(leaf.transform().hasChanged()) << c.what;
        c.write(*this);
        EXPECT_EQ(leaf.transform().hasChanged(), c.sets) << c.what;
        // The second read shows that asking for the flag does not clear it.
        EXPECT_EQ(leaf.transform().hasChanged(), c.sets) << c.what << ", read twice";
    }
    leaf.transform().setHasChanged(true);
    EXPECT_TRUE(leaf.transform().hasChanged());
}

} // namespace
