// The wall demolition scene loaded from the real scene files and stepped at
// 1/60 s. The machine is dragged as a player drags it; where a test needs one
// brick only, the brick is set down in the striking part.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/breaking/wall_demolition/destruction_1.h"
#include "games/breaking/wall_demolition/follow_mouse.h"
#include "games/breaking/wall_demolition/hit_obj.h"
#include "games/game_scene_test.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

// The drive-off spot, the machine's start and its drag box.
constexpr Vec3 kDriveOff{-3.589f, 18.1f, 18.1f};
constexpr Vec3 kMachineStart{4.2f, 1.2f, 4.5f};
constexpr float kBoxRight = 4.2f, kBoxLeft = -4.2f, kBoxTop = 7.2f, kBoxBottom = 0.3f;
constexpr float kVal = 0.03f;

class WallDemolitionScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store, the random source seeded
    // with `seed` (it draws the building) and a first frame of `firstFrame` s.
    void load(const std::map<std::string, int>& keys = {}, std::uint64_t seed = 1,
              float firstFrame = 1.0f / 60.0f) {
        loadGameScene("WallDemolition", keys, [&] {
            engine.random().reseed(seed);
            engine.setFrameDelta(firstFrame);
        });
    }

    games::destruction_1& game() { return at("Destruction").need<games::destruction_1>(); }
    games::hitObj& striker() { return at("machine/Striker").need<games::hitObj>(); }
    SceneObject& machine() { return at("machine"); }
    games::followMouse* drag() { return machine().get<games::followMouse>(); }
    Vec3 machineAt() { return machine().transform().position(); }

    SceneObject& building() { return *game().buildings[games::destruction_1::buildingVal]; }
    std::vector<SceneObject*> bricks() {
        std::vector<SceneObject*> out;
        for (auto& brick : building().findChild("Voronoi_Fracture")->children())
            out.push_back(brick.get());
        return out;
    }
    int countTagged(const char* tag) {
        int n = 0;
        for (SceneObject* brick : bricks())
            n += brick->compareTag(tag) ? 1 : 0;
        return n;
    }
    static bool falling(const SceneObject& brick) {
        auto& body = brick.need<platform::RigidBody>();
        return !body.isKinematic && body.useGravity;
    }

    float fill() { return at("PlayCanvas/BarBack/Bar").need<platform::Image>().fillAmount(); }
    std::string timerText() { return at("PlayCanvas/Timer").need<platform::TextLabel>().text; }
    std::string levelText() { return at("PlayCanvas/LevelText").need<platform::TextLabel>().text; }

    // Sets the brick down in the striking part and runs until the physics has seen it.
    void strike(SceneObject& brick) {
        brick.transform().setPosition(at("machine/Striker").transform().position());
        engine.run(3);
    }
    // Runs out the countdown: a little over a second is left, then frames
    // until the loss.
    void runOutTheClock() {
        game().time1[0] = 1.05f;
        engine.run(5);
    }

    // The pointer's screen point for a world point at the machine's depth.
    Vec2 pointerFor(float x, float y) { return screenPoint({x, y, kMachineStart.z}); }
    // Holds the pointer down at `from`, moves it to `to` over `seconds`, one
    // even step a frame, and keeps it there; no release.
    void holdAndMove(Vec2 from, Vec2 to, float seconds) {
        engine.input().press(from);
        engine.step();
        int frames = static_cast<int>(seconds * 60);
        for (int i = 1; i <= frames; ++i) {
            engine.input().moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            engine.step();
        }
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    // Sweeps the machine back and forth along rows of the building from the
    // ground up, until `done` holds or the rows run out.
    bool sweepUntil(const std::function<bool()>& done) {
        bool right = true;
        for (float y = 0.5f; y < 7.2f; y += 0.8f) {
            float from = right ? kBoxRight : kBoxLeft;
            holdAndMove(pointerFor(from, y), pointerFor(-from, y), 1.5f);
            release();
            right = !right;
            if (done()) return true;
        }
        return done();
    }

    std::size_t count(const char* kind, const std::string& text) { return engine.trace().count(kind, text); }
    std::size_t wins() { return count("event", "ShowMyScreen"); }
    std::size_t losses() { return count("event", "ShowLostScreen"); }
};

} // namespace testing_support
