// The pair-matching scene loaded from the real scene files, stepped at 1/60 s,
// with the pour button held and objects pressed, dragged and dropped through
// the main camera as a player does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "games/game_scene_test.h"
#include "games/popping/pair_matching/collect_objects.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/transform.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class PairMatchingScene : public GameSceneTest {
  protected:
    static constexpr int kObjects = 50;
    // The zone's centre, and a place on the table well outside it.
    static constexpr Vec3 kZoneCentre{0.45f, 4, -16.25f};
    static constexpr Vec3 kOutside{3.5f, 4, -9};

    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("Match3D", keys); }

    games::CollectObjects& game() { return at("CollectObjects").need<games::CollectObjects>(); }
    SceneObject& object(int i) { return game().objs[i].deref(); }
    // One of a pair by its look: set "A" or "B".
    SceneObject& look(const std::string& name, char set = 'A') {
        return at(std::string("Pairs") + set + "/" + name);
    }
    std::string label(const std::string& path) { return at(path).need<platform::TextLabel>().text; }
    platform::RigidBody& body(SceneObject& o) { return o.need<platform::RigidBody>(); }
    bool kinematic(SceneObject& o) { return body(o).isKinematic && !body(o).useGravity; }
    bool dynamic(SceneObject& o) { return !body(o).isKinematic && body(o).useGravity; }
    int shownObjects() {
        int n = 0;
        for (int i = 0; i < kObjects; ++i)
            n += object(i).activeSelf() ? 1 : 0;
        return n;
    }
    std::size_t lines(std::string_view kind, std::string_view text) {
        return engine.trace().count(kind, text);
    }

    // The pour button held until all 50 are poured, then let go of.
    void pourAll() {
        engine.input().press(uiCentre("Ui/Pour"));
        ASSERT_TRUE(runUntil([this] { return game().playing(); }, 3));
        engine.input().release();
        engine.step();
    }
    // Pours and lets the objects settle for two seconds.
    void loadAndPour() {
        load();
        pourAll();
        engine.runFor(2);
    }

    // The pointer pixel at which the drag puts an object at (x, z): the point
    // at the press's depth (the controller's distance to the camera) there.
    Vec2 pointerFor(float x, float z) {
        Vec3 camera = platform::Camera::main()->transform().position();
        float depth = (at("CollectObjects").transform().position() - camera).length();
        float dx = x - camera.x, dz = z - camera.z;
        return screenPoint({x, camera.y - std::sqrt(depth * depth - dx * dx - dz * dz), z});
    }
    // Lifts the object clear of the pile and presses on it.
    void grab(SceneObject& o) {
        Vec3 p = o.transform().position();
        o.transform().setPosition({p.x, 6, p.z});
        body(o).setVelocity({});
        engine.input().press(screenPoint({p.x, 6, p.z}));
        engine.step();
    }
    // Drags the pointer to the place and holds it there for the drag to catch up.
    void dragTo(Vec3 place, double seconds = 0.8) {
        engine.input().moveTo(pointerFor(place.x, place.z));
        engine.runFor(seconds);
    }
    void drop() {
        engine.input().release();
        engine.step();
    }
    // Grabs, drags into place and drops: one player's move.
    void move(SceneObject& o, Vec3 place) {
        grab(o);
        dragTo(place);
        drop();
    }
    // Both of a pair into the zone, and the 1.5 s of their match.
    void matchPair(const std::string& name) {
        move(look(name, 'A'), kZoneCentre);
        engine.runFor(0.6);
        move(look(name, 'B'), kZoneCentre);
        engine.runFor(1.6);
    }
};

} // namespace testing_support
