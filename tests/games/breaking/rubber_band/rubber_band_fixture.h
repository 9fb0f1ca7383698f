// The rubber-band scene loaded from the real scene files and stepped at
// 1/60 s. The cutter is dragged as a player drags it, or set down on a band
// where a test only needs the touch; surprises take taps and held fingers.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/breaking/rubber_band/attach_with_cutter.h"
#include "games/breaking/rubber_band/break_able_objects.h"
#include "games/breaking/rubber_band/for_masking.h"
#include "games/breaking/rubber_band/parts_breaking.h"
#include "games/breaking/rubber_band/rubber_band.h"
#include "games/game_scene_test.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// Layouts in the scene's order.
enum Layout { kBulb, kModel, kPaint, kScreen, kBalloon, kBombs, kLayouts };

class RubberBandScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first.
    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("Rubberband", keys); }
    // Loads the layout's level ("MoveNext" picks it).
    void loadLayout(int layout) { load({{"MoveNext", layout}}); }

    games::RubberBand& game() { return at("Game").need<games::RubberBand>(); }
    games::AttachWithCutter& cutterScript() { return at("Cutter").need<games::AttachWithCutter>(); }
    SceneObject& cutter() { return at("Cutter"); }
    SceneObject& surprise() { return *game().SurpriseObjects[game().MainNum]; }
    std::string label() { return at("GameCanvas/LevelText").need<platform::TextLabel>().text; }

    // The bands of the shown layout, group by group.
    std::vector<SceneObject*> bands() {
        std::vector<SceneObject*> out;
        for (auto& group : game().RuberObjects[game().MainNum]->children())
            for (auto& band : group->children())
                out.push_back(band.get());
        return out;
    }
    // Sets the cutter down on the object (`offset` from its centre) and runs
    // until the physics has seen it.
    void touchWithCutter(const SceneObject& object, Vec3 offset = {}) {
        cutter().transform().setPosition(object.transform().position() + offset);
        engine.run(3);
    }
    // Every band of the layout, one after another, then the cutter put aside.
    // Bands lying across are touched at their left end, clear of the upright ones.
    void cutAllBands() {
        for (SceneObject* band : bands())
            touchWithCutter(*band, band->compareTag("obj1") ? Vec3{-0.95f, 0, 0} : Vec3{});
        cutter().transform().setPosition({-2.6f, 2.4f, 0});
        engine.run(2);
    }
    // Drags from the cutter's screen point to the screen point of `to`, one
    // even step a frame for `seconds`, and lets go: the cutter follows.
    void dragCutter(Vec3 to, float seconds = 1) {
        Vec2 from = screenPoint(cutter().transform().position());
        Vec2 end = screenPoint(to);
        int frames = static_cast<int>(seconds * 60);
        engine.input().press(from);
        engine.step();
        moveInSteps(from, end, frames);
        engine.input().release();
        engine.step();
    }
    // A finger held on the world point for `frames` frames, then lifted.
    void hold(Vec3 world, int frames) {
        engine.input().press(screenPoint(world));
        engine.run(frames);
        engine.input().release();
        engine.step();
    }

    bool gone(const std::string& path) { return engine.activeScene().findPath(path) == nullptr; }
    std::size_t count(const char* kind, const std::string& text) { return engine.trace().count(kind, text); }
    std::size_t wins() { return count("event", "ShowMyScreen"); }
    std::size_t losses() { return count("event", "ShowLostScreen"); }
    std::size_t softHaptics() { return count("haptic", "preset soft"); }
    const std::string& materialName(const std::string& path) {
        return at(path).need<platform::MeshRenderer>().sharedMaterial()->name;
    }
    static bool falling(const SceneObject& piece) {
        auto& body = piece.need<platform::RigidBody>();
        return !body.isKinematic && body.useGravity;
    }
    // The flying bands copied so far and still there.
    std::vector<SceneObject*> flyingBands() {
        std::vector<SceneObject*> out;
        for (auto& root : engine.activeScene().roots())
            if (root->name == "FlyingBand" && !root->destroyRequested()) out.push_back(root.get());
        return out;
    }
};

} // namespace testing_support
