// The popcorn scene loaded from the real scene files, stepped at 1/60 s, with
// the husk peeled through its sliders and kernels popped by holding the
// pointer on them, as a player does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "games/game_scene_test.h"
#include "games/popping/popcorn/corn_manager.h"
#include "games/popping/popcorn/peal_leaf.h"
#include "games/popping/popcorn/raycast_corn.h"
#include "games/popping/popcorn/rotate_corn.h"
#include "games/popping/popcorn/time_bar.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/standins/ads_library.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "shell/ads_handler.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class PopcornScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first, behind the ads
    // facade that the build's first scene keeps for the run.
    void load(const std::map<std::string, int>& keys = {}) { loadBehindAdsFacade("Popcorn", keys); }

    games::CornManager& game() { return at("CornManager").need<games::CornManager>(); }
    games::RaycastCorn& picker() { return at("CornManager").need<games::RaycastCorn>(); }
    SceneObject& leaf(const std::string& name) { return at("Corn/Husk/" + name); }
    platform::Slider& slider(const std::string& leafName) {
        return leaf(leafName).need<games::PealLeaf>().mainSlider.deref();
    }
    float opening(const std::string& leafName) {
        return leaf(leafName).need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0);
    }
    int storeInt(const char* key) { return engine.store().getInt(key); }

    // Drags the leaf's slider from its left end to `fraction` of its track, a
    // step a frame, and lets go.
    void slide(const std::string& leafName, float fraction, int frames = 10) {
        auto rect = *platform::uiScreenRect(slider(leafName).object());
        float y = rect.centre().y;
        engine.input().press({rect.min.x + 1, y});
        engine.step();
        for (int i = 1; i <= frames; ++i) {
            engine.input().moveTo({rect.min.x + rect.size().x * fraction * i / frames, y});
            engine.step();
        }
        engine.input().release();
        engine.step();
    }
    // Peels the leaves in order, each to its end, and lets each open fully.
    void peel(std::initializer_list<const char*> leaves) {
        for (const char* name : leaves) {
            slide(name, 1);
            engine.run(6);
        }
    }
    void peelSmallLeaves() { peel({"Small1", "Small2", "Small3", "Small4", "Small5"}); }
    void peelLongLeaves() { peel({"Long1", "Long2", "Long3", "Long4", "Long5", "Long6"}); }
    // The whole husk, then the second the cob waits before popping starts.
    void peelHusk() {
        peelSmallLeaves();
        peelLongLeaves();
        engine.runFor(1.05);
    }

    // The kernel in column A (the one facing the camera at start) of row `row` (1..12).
    SceneObject& frontKernel(int row) { return at("Corn/Kernels").child(row - 1); }
    bool popped(SceneObject& kernel) { return !kernel.need<platform::BoxCollider>().enabled(); }
    int poppedCount() {
        int n = 0;
        for (auto& k : at("Corn/Kernels").children())
            n += popped(*k) ? 1 : 0;
        return n;
    }
    // Holds the pointer on the world point for `frames` frames, then lets go.
    void hold(Vec3 world, int frames) {
        engine.input().press(screenPoint(world));
        for (int i = 0; i < frames; ++i)
            engine.step();
        engine.input().release();
        engine.step();
    }
    // Sweeps the held pointer up and down the cob's middle while it turns,
    // until every kernel has popped or `seconds` have passed.
    bool popAll(double seconds) {
        Vec2 low = screenPoint({0, -0.9f, -1}), high = screenPoint({0, 3.3f, -1});
        engine.input().press(low);
        int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames && game().totalClicable > 0; ++f) {
            float t = static_cast<float>(f % 60) / 30.0f;
            float along = t <= 1 ? t : 2 - t;
            engine.input().moveTo(low + (high - low) * along);
            engine.step();
        }
        engine.input().release();
        engine.step();
        return game().totalClicable == 0;
    }
};

} // namespace testing_support
