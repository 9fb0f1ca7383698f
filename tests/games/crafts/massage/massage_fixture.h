// The massage scene loaded from the real scene files, stepped at 1/60 s: the
// hand pressed and dragged over the body at its own depth onto the points.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/crafts/massage/hit_body.h"
#include "games/crafts/massage/massage_script.h"
#include "games/game_scene_test.h"
#include "platform/render/animator.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene_object.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec3;

class MassageScene : public GameSceneTest {
  protected:
    static constexpr int kPoints = 8;
    static constexpr float kHandZ = 5.5f;
    static constexpr float kBottomY = -163, kTopY = 166;

    // Loads the scene with these keys and the random source at this seed;
    // a later call in the same test loads it again.
    void load(const std::map<std::string, int>& keys = {}, std::uint64_t seed = 1) {
        loadOrReload("Massage", keys, [&] { engine.random().reseed(seed); });
    }

    games::hitBody& hit() { return at("Hand").need<games::hitBody>(); }
    games::massageScript& script() { return at("massageScript").need<games::massageScript>(); }
    SceneObject& point(int i) { return at("Points/pnt" + std::to_string(i)); }
    SceneObject& marker(int i) { return point(i).child(0); }
    float markerX(int i) { return marker(i).transform().localScale().x; }
    SceneObject& ind() { return at("Canvas/Progress/ind"); }
    float indY() { return ind().transform().localPosition().y; }
    platform::SkinnedMeshRenderer& skin() { return at("Body").need<platform::SkinnedMeshRenderer>(); }
    float weight(int shape) { return skin().getBlendShapeWeight(shape); }
    bool animatorOn() { return at("Hand/Palm").need<platform::Animator>().enabled(); }
    std::string label() { return at("Canvas/LevelText").need<platform::TextLabel>().text; }
    std::vector<int> shown() {
        std::vector<int> out;
        for (int i = 0; i < kPoints; ++i)
            if (point(i).activeSelf()) out.push_back(i);
        return out;
    }
    int count(std::string_view kind, std::string_view text) {
        return static_cast<int>(engine.trace().find(kind, text).size());
    }

    // Presses on the hand; it follows the held pointer from then on.
    void grabHand() {
        engine.input().press(screenPoint(at("Hand").transform().position()));
        engine.step();
    }
    // Moves the held pointer, and so the hand, over this world point.
    void handTo(float x, float y) {
        engine.input().moveTo(screenPoint({x, y, kHandZ}));
        engine.step();
    }
    void handOnto(SceneObject& o) {
        Vec3 p = o.transform().position();
        handTo(p.x, p.y);
    }
    // Off the body, below every point.
    void handAway() { handTo(0, -6); }
    // Grabs the hand and rests it on point i until the trigger takes it.
    void enter(int i) {
        if (!engine.input().pointerHeld()) grabHand();
        handOnto(point(i));
        ASSERT_TRUE(runUntil([&] { return hit().watched() == &point(i); }, 0.2))
            << "the hand never met pnt" << i;
    }

    // One frame long enough for a physics step, so that a move of the hand
    // made in the last frame is met at its start.
    void stepWithPhysics() {
        engine.setFrameDelta(0.02f);
        engine.step();
        engine.setFrameDelta(1.0f / 60.0f);
    }
    int shape(int i) { return *games::pointNumber(point(i).name); }
};

} // namespace testing_support
