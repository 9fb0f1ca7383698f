// An engine with an empty scene, for tween tests; frames are 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/tween/tween.h"

namespace testing_support {

struct TweenFixture : ::testing::Test {
    TweenFixture() { engine.newScene("Test"); }
    platform::SceneObject& object(const char* name = "O", platform::SceneObject* parent = nullptr) {
        return engine.createObject(name, parent);
    }
    platform::Engine engine;
};

inline void expectNear(platform::Vec3 actual, platform::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same orientation, whatever the Euler angles.
inline void expectTurned(platform::Quat actual, platform::Vec3 euler) {
    EXPECT_LT(platform::angleBetween(actual, platform::Quat::euler(euler)),
              0.1f); // about the float resolution of the angle
}

} // namespace testing_support
