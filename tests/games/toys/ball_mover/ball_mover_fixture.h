// The ball mover scene loaded from the real scene files, stepped at 1/60 s,
// with fingers held on its two hold buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/game_scene_test.h"
#include "games/toys/ball_mover/ball_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/transform.h"

namespace testing_support {

class BallMoverScene : public GameSceneTest {
  protected:
    enum Button { Left, Right };
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override { loadGameScene("BallMover", {}); }

    platform::SceneObject& ball() { return at("Ball"); }
    games::BallController& controller() { return ball().need<games::BallController>(); }
    platform::RigidBody& body() { return ball().need<platform::RigidBody>(); }
    platform::Vec3 position() { return ball().transform().position(); }
    void place(platform::Vec3 p, float yaw = 0) {
        ball().transform().setPositionAndRotation(p, platform::Quat::euler({0, yaw, 0}));
    }

    static std::string path(Button b) { return b == Left ? "Canvas/Left" : "Canvas/Right"; }
    // Each button is held by its own finger.
    void down(Button b) {
        engine.input().press(uiCentre(path(b)), b == Left ? 0 : 1);
        engine.step();
    }
    void up(Button b) {
        engine.input().release(b == Left ? 0 : 1);
        engine.step();
    }
    bool pressedLook(Button b) { return at(path(b) + "/Pressed").activeSelf(); }
    int sounds(const std::string& text) { return static_cast<int>(texts("sound", text).size()); }
};

} // namespace testing_support
