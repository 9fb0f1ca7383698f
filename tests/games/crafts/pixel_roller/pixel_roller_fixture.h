// The pixel-animal roller scene loaded from the real scene files, stepped at
// 1/60 s: the finger held on the picture to build, the roller moved over it,
// the Break button clicked.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "games/crafts/pixel_roller/create_animal.h"
#include "games/crafts/pixel_roller/cube_planer.h"
#include "games/crafts/pixel_roller/pixel_roller_manager.h"
#include "games/game_scene_test.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;

class PixelRollerScene : public GameSceneTest {
  protected:
    static constexpr std::array<const char*, 3> kAnimals = {"Cat", "Fish", "Duck"};
    static constexpr float kOffsetY = 5;
    static constexpr float kRollerTop = 1.5f, kRollerBottom = -4;

    // Loads the scene with these keys in the store first; a later load in the
    // same test loads it again, as Next does.
    void load(const std::map<std::string, int>& keys = {}) { loadOrReload("PixelRoller", keys); }

    games::PixelRollerManager& manager() {
        return at("PixelRollerManager").need<games::PixelRollerManager>();
    }
    std::string animalPath() { return std::string("Animals/") + kAnimals[manager().animal()]; }
    SceneObject& animal() { return at(animalPath()); }
    SceneObject& breakable() { return at(std::string("BreakAnimals/") + kAnimals[manager().animal()]); }
    games::CreateAnimal& builder() { return animal().need<games::CreateAnimal>(); }
    SceneObject& cube(int i) { return animal().child(i); }
    int cubes() { return animal().childCount(); }
    SceneObject& roller() { return at("Roller"); }
    games::CubePlaner& planer() { return roller().need<games::CubePlaner>(); }
    bool on(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string label() { return at("Canvas/LevelText").need<platform::TextLabel>().text; }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    // The one animal that is on; -1 when none or more than one is.
    int shownAnimal() {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(kAnimals.size()); ++i)
            if (at(std::string("Animals/") + kAnimals[i]).activeSelf()) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }

    // A point on the picture, away from every button.
    platform::Vec2 picture() { return screenPoint({0, -2, 0}); }
    void press(platform::Vec2 at) {
        engine.input().press(at);
        engine.step();
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    // Holds the finger on the picture until the animal stands, and lifts it.
    void build() {
        press(picture());
        ASSERT_TRUE(runUntil([this] { return !builder().enabled(); }, 3)) << "the animal was never built";
        release();
    }
    // The roller to this height, in steps short enough for every row to meet it.
    void rollTo(float y) {
        platform::Vec3 p = roller().transform().position();
        float step = y < p.y ? -0.1f : 0.1f;
        while (roller().activeInHierarchy() && std::abs(p.y - y) > 0.05f) {
            p.y += step;
            roller().transform().setPosition(p);
            engine.step();
        }
    }
    // Builds, rolls flat and waits for the breakable copy.
    void buildAndRoll() {
        build();
        rollTo(kRollerBottom);
        engine.runFor(0.6);
    }
};

} // namespace testing_support
