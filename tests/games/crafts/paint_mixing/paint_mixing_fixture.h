// The paint mixing scene loaded from the real scene files, stepped at 1/60 s,
// with the hand tapped where a player sees it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "games/crafts/paint_mixing/paint_brush_manager.h"
#include "games/game_scene_test.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec3;

class PaintMixingScene : public GameSceneTest {
  protected:
    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("PaintMixing", keys); }

    SceneObject& hand() { return at("hand"); }
    games::PaintBrushManager& game() { return hand().need<games::PaintBrushManager>(); }
    // The blob of stage n (1..6), wherever it is in the tree now.
    SceneObject& blob(int n) {
        platform::Handle<SceneObject> games::PaintBrushManager::*const blobs[] = {
            &games::PaintBrushManager::FirstBlend, &games::PaintBrushManager::secondBlend,
            &games::PaintBrushManager::thirdblend, &games::PaintBrushManager::fourthblend,
            &games::PaintBrushManager::fifthblend, &games::PaintBrushManager::sixthblend};
        return *(game().*blobs[n - 1]);
    }
    float stretch(int n) { return blob(n).need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0); }
    bool handTappable() { return hand().need<platform::BoxCollider>().enabled(); }
    // The stage whose flag is set (1..6), 0 when none is.
    int stage() {
        auto flags = game().stageFlags();
        for (int i = 0; i < 6; ++i)
            if (flags[i]) return i + 1;
        return 0;
    }

    // A tap where the hand stands on the screen.
    void tapHand() { tapWorld(hand().transform().position()); }
    // The press of a tap on the hand, one frame; the release follows with `release()`.
    void pressHand() {
        engine.input().press(screenPoint(hand().transform().position()));
        engine.step();
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    // Both taps of a stage, the second once the hand has reached the spot.
    void startPull() {
        tapHand();
        engine.runFor(0.3);
        tapHand();
    }
    // Plays the current stage to its end (the next stage's flag, or none after the sixth).
    void playStage() {
        int playing = stage();
        startPull();
        ASSERT_TRUE(runUntil([&] { return stage() != playing; }, 8)) << "stage " << playing;
    }
    void reachStage(int n) {
        while (stage() < n && !HasFatalFailure())
            playStage();
    }
    int count(const char* kind, const char* text) {
        return static_cast<int>(engine.trace().count(kind, text));
    }
    // The frame of the first such trace line; -1 when there is none.
    long frameOf(const char* kind, const char* text) {
        auto lines = engine.trace().find(kind, text);
        return lines.empty() ? -1 : lines.front()->frame;
    }
};

} // namespace testing_support
