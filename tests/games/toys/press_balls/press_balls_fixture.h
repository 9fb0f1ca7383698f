// The press-balls scene loaded from the real scene files, stepped at 1/60 s,
// with fingers put down and lifted on the two balls' controls.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/game_scene_test.h"
#include "games/toys/press_balls/press_balls.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/transform.h"

namespace testing_support {

class PressBallsScene : public GameSceneTest {
  protected:
    enum Ball { Green, Orange };

    void SetUp() override { loadGameScene("PressBalls", {}); }

    games::PressBalls& toy() { return at("PressBalls").need<games::PressBalls>(); }

    static std::string control(Ball b) { return b == Green ? "Canvas/GreenControl" : "Canvas/OrangeControl"; }
    static std::string name(Ball b) { return b == Green ? "green" : "orange"; }
    // Blend shape 0 of the ball's mesh on face 1 or 2.
    float weight(Ball b, int face) {
        return at("Board/" + name(b) + "Ball" + std::to_string(face))
            .need<platform::SkinnedMeshRenderer>()
            .getBlendShapeWeight(0);
    }
    // The ball's weight, checked to be the same on both of its meshes.
    float weight(Ball b) {
        EXPECT_EQ(weight(b, 1), weight(b, 2))
            << name(b) << " meshes differ at frame " << engine.clock().frame;
        return weight(b, 1);
    }

    // The finger goes down on the ball's control (or comes up), then one frame.
    void down(Ball b, int finger = 0) {
        engine.input().press(uiCentre(control(b)), finger);
        engine.step();
    }
    void up(int finger = 0) {
        engine.input().release(finger);
        engine.step();
    }
    // A press lifted after `steps` press steps (frames), the lift frame included.
    void hold(Ball b, int steps, int finger = 0) {
        down(b, finger);
        engine.run(steps - 1);
        up(finger);
    }
    // Both balls held all the way in and left there: the board turns.
    void leaveBothIn() {
        hold(Green, 20);
        hold(Orange, 20);
    }

    // The ball's weight each frame for `frames` frames, runs of one value kept once.
    std::vector<float> weightsOver(Ball b, int frames) {
        std::vector<float> out{weight(b)};
        for (int i = 0; i < frames; ++i) {
            engine.step();
            if (weight(b) != out.back()) out.push_back(weight(b));
        }
        return out;
    }

    // The board's turn about z from where it started, in degrees (0 to 180).
    float boardTurn() {
        platform::Vec3 right = at("Board").transform().rotation() * platform::Vec3{1, 0, 0};
        float degrees = std::atan2(right.y, right.x) * 180 / 3.14159265f;
        return std::abs(degrees);
    }
    // The turn's start: its sound, the direction, both flags down, the face
    // coming up reset and the other keeping its weights.
    void expectTurnBegun(int turns, bool over, int resetFace) {
        SCOPED_TRACE("turn " + std::to_string(turns));
        EXPECT_EQ(sounds("audio play PressBallsTurn"), turns);
        EXPECT_EQ(toy().turnedOver(), over);
        EXPECT_FALSE(toy().greenLeftIn());
        EXPECT_FALSE(toy().orangeLeftIn());
        for (Ball b : {Green, Orange}) {
            EXPECT_EQ(weight(b, resetFace), 0);
            EXPECT_EQ(weight(b, 3 - resetFace), 101);
        }
    }
    int sounds(const std::string& text) { return static_cast<int>(texts("sound", text).size()); }
};

} // namespace testing_support
