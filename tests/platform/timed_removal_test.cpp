// An object with a timed removal is gone its seconds after it started.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/timed_removal.h"

using namespace platform;

TEST(TimedRemoval, RemovesItsObjectItsSecondsAfterItsStart) {
    Engine engine;
    engine.newScene("Test");
    engine.step();
    SceneObject& effect = engine.createObject("Effect");
    effect.add<TimedRemoval>().seconds = 0.5f;
    Handle<SceneObject> h = effect.handle();
    engine.runFor(0.49);
    EXPECT_TRUE(h);
    engine.runFor(0.05);
    EXPECT_FALSE(h);
}
