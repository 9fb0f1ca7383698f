// The grenade scene loaded from the real scene files and stepped at 1/60 s.
// The pin is pressed, dragged and swiped as a finger does, at its screen
// point through the main camera.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "games/breaking/grenade/grenade_scene_handler.h"
#include "games/game_scene_test.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class GrenadeScene : public GameSceneTest {
  protected:
    static constexpr int kColours = 5;
    static constexpr int kPieces = 12;

    // Loads the scene with these keys in the store first.
    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("Grenade", keys); }

    games::GrenadeSceneHandler& game() {
        return at("GrenadeSceneHandler").need<games::GrenadeSceneHandler>();
    }
    SceneObject& pin() { return at("Grenade/Pin"); }
    SceneObject& piece(int k) { return at("Grenade/Frag/" + std::to_string(k)); }
    bool pinColliderOn() { return pin().need<platform::BoxCollider>().enabled(); }
    const std::string& slotName(SceneObject& object, int slot) {
        return object.need<platform::MeshRenderer>().sharedMaterials()[slot]->name;
    }

    // The screen point of a place beside the pin's own, in world units.
    Vec2 onPin(Vec3 offset = {}) { return screenPoint(pin().transform().position() + offset); }

    // A finger down at `from`, moved by `by` pixels in one frame, then lifted.
    void swipe(Vec2 from, Vec2 by) {
        engine.input().press(from);
        engine.step();
        engine.input().moveTo(from + by);
        engine.step();
        engine.input().release();
        engine.step();
    }
    // Presses on the pin, drags it a frame at a time to the world x at its
    // height, and lets go.
    void dragPinTo(float x, int frames = 10) {
        Vec2 from = onPin();
        Vec3 start = pin().transform().position();
        Vec2 to = screenPoint({x, start.y, start.z});
        engine.input().press(from);
        engine.step();
        moveInSteps(from, to, frames);
        engine.input().release();
        engine.step();
    }

    std::size_t pinSounds() { return engine.trace().count("sound", "Sounds/PinPull play"); }
    std::size_t explosions() { return engine.trace().count("sound", "Sounds/Explode play"); }
    std::size_t logs(const std::string& text) { return engine.trace().count("log", text); }
};

} // namespace testing_support
