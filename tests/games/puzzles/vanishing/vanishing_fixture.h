// The vanishing puzzle's scene loaded from the real scene files, stepped at
// 1/60 s, with its pieces pressed and dragged where a player's finger goes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "games/game_scene_test.h"
#include "games/puzzles/vanishing/drag_obj1.h"
#include "games/puzzles/vanishing/vanishing_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/standins/haptics_library.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// The items in their order, each with its loose piece.
struct Item {
    const char* root;
    const char* piece;
};
inline constexpr Item kItems[7] = {{"1st Puzzle", "pPlane4"},    {"2nd Puzzle", "text1"},
                                   {"3rd Puzzle", "pTorus1"},    {"4 Puzzle", "pPlane4"},
                                   {"5th Puzzle", "pCylinder6"}, {"6th Puzzle", "pCube12"},
                                   {"7 Puzzle", "pCube3"}};

class VanishingScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first; the pieces of the
    // item shown have started when it returns.
    void load(const std::map<std::string, int>& keys = {}) {
        for (int i = 0; i < 7; ++i)
            roots_[i] = kItems[i].root;
        loadGameScene("Vanishing", keys);
        engine.step();
    }
    // Gives the item's root another name (the fixture's look-ups follow it).
    void rename(int item, const std::string& name) {
        root(item).name = name;
        roots_[item] = name;
    }

    games::vanishingscene& game() { return at("vanishingScene").need<games::vanishingscene>(); }
    SceneObject& root(int item) { return at(roots_[item]); }
    SceneObject& figure(int item) { return at(roots_[item] + "/Figure"); }
    SceneObject& piece(int item) { return at(roots_[item] + "/Figure/Track/" + kItems[item].piece); }
    games::drag_obj1* drag(int item) { return piece(item).get<games::drag_obj1>(); }
    Vec3 local(int item) { return piece(item).transform().localPosition(); }
    SceneObject& hint() { return at("DragHint/Finger"); }
    platform::AudioSource& pressSound() { return at("pressS").need<platform::AudioSource>(); }
    bool vanishingPlays(int item) { return figure(item).need<platform::AuthoredTween>().tween().playing(); }
    std::size_t heldHaptics() { return engine.trace().count("haptic", "continuous 0.43 0.18 0.1"); }

    // The world point a finger presses on the piece: its collider's centre.
    Vec3 grip(int item) {
        SceneObject& p = piece(item);
        return p.transform().transformPoint(p.need<platform::BoxCollider>().center);
    }
    // Presses on the piece, one frame; the drag keeps the grip's offset.
    void pressPiece(int item) {
        grab_ = grip(item) - piece(item).transform().position();
        engine.input().press(screenPoint(grip(item)));
        engine.step();
    }
    // Moves the finger to where the piece would stand at this local x and z
    // if nothing held it, in `steps` frames.
    void dragTo(int item, float x, float z, int steps = 1) {
        SceneObject& p = piece(item);
        Vec3 from = p.transform().position() + grab_;
        Vec3 to = p.transform().parent()->transformPoint({x, p.transform().localPosition().y, z}) + grab_;
        for (int i = 1; i <= steps; ++i) {
            engine.input().moveTo(screenPoint(from + (to - from) * (static_cast<float>(i) / steps)));
            engine.step();
        }
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    // The middle of the piece's window, kept inside its x bounds.
    Vec2 windowMiddle(int item, float lowerX, float upperX) {
        auto& d = *drag(item);
        float x = std::clamp((d.xgreater + d.xless) / 2, lowerX, upperX);
        return {x, (d.ygreater + d.yless) / 2};
    }
    // Drags the piece from where it lies into the middle of its window and lets go.
    void place(int item, float lowerX, float upperX) {
        Vec2 middle = windowMiddle(item, lowerX, upperX);
        pressPiece(item);
        dragTo(item, middle.x, middle.y, 5);
        release();
    }
    // Holds the finger anywhere on the board for `frames` frames, then lets go.
    void hold(int frames) {
        engine.input().press(screenPoint({0, 0, -6}));
        for (int i = 0; i < frames; ++i)
            engine.step();
        release();
    }

    Vec3 grab_;
    std::string roots_[7];
};

// Each piece's track: its pinned y and its two x bounds.
struct Track {
    float pinnedY, lowerX, upperX;
};
inline constexpr Track kTracks[7] = {
    {-86.9f, -93.3f, 40.89f}, {-57.02f, -93.3f, 126.3f},    {-93, 25.02f, 149},     {-86.9f, -93.3f, 40.89f},
    {5.62f, -11.3f, 2},       {3.37484f, -11.16912f, 5.9f}, {-81.6f, 9.68f, 144.7f}};

} // namespace testing_support
