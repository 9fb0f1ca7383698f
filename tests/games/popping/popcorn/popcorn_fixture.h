// The popcorn scene loaded from the real scene files, stepped at 1/60 s, with
// the husk peeled through its sliders and kernels popped by holding the
// pointer on them, as a player does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/components.h"
#include "games/popping/popcorn/corn_manager.h"
#include "games/popping/popcorn/peal_leaf.h"
#include "games/popping/popcorn/raycast_corn.h"
#include "games/popping/popcorn/rotate_corn.h"
#include "games/popping/popcorn/time_bar.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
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

class PopcornScene : public ::testing::Test {
  protected:
    // Loads the scene with these keys in the store first.
    void load(const std::map<std::string, int>& keys = {}) {
        app::registerAllComponents();
        engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        // The ads facade of the build's first scene, kept for the run.
        engine.newScene("Start", 0);
        engine.createObject("AdsHandler").add<shell::AdsHandler>();
        ASSERT_TRUE(engine.loadSceneNow("Popcorn"));
        engine.step();
    }

    SceneObject& at(const std::string& path) {
        SceneObject* o = engine.activeScene().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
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

    Vec2 screenPoint(Vec3 world) {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) throw std::runtime_error("no main camera");
        Vec3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vec2 uiCentre(const std::string& path) {
        auto centre = platform::uiScreenCentre(at(path));
        if (!centre) throw std::runtime_error(path + " is under no canvas");
        return *centre;
    }
    // A press and a release on a UI element's centre, a frame each.
    void click(const std::string& path) {
        engine.input().press(uiCentre(path));
        engine.step();
        engine.input().release();
        engine.step();
    }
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

    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            engine.step();
        }
        return done();
    }
    std::vector<std::string> texts(std::string_view kind, std::string_view containing = {}) {
        std::vector<std::string> out;
        for (auto* l : engine.trace().find(kind, containing))
            out.push_back(l->text);
        return out;
    }

    platform::Engine engine;
};

} // namespace testing_support
