// The fruit-juice scene loaded from the real scene files and stepped at
// 1/60 s, with swipes and taps where a player puts them: every layout's
// fruit stands centred over the hurdle's top at (0, 0.5), the juicer's mouth
// at y -3.6.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/breaking/fruit_juice/cutting.h"
#include "games/game_scene_test.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;

class FruitJuiceScene : public GameSceneTest {
  protected:
    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("Cuting", keys); }

    games::Cutting& game() { return at("Game").need<games::Cutting>(); }
    // The pieces in play: the layout's fruit until the first cut, then what lies under "Pieces".
    std::vector<SceneObject*> pieces() {
        std::vector<SceneObject*> out;
        for (SceneObject* o : engine.findAllWithTag("sp"))
            if (!o->destroyRequested()) out.push_back(o);
        return out;
    }
    SceneObject& fruit() { return game().levels[game().levelShown()]->child(0); }
    std::string label(const std::string& path) { return at(path).need<platform::TextLabel>().text; }

    Vec2 onScreen(Vec2 world) { return screenPoint({world.x, world.y, 0}); }
    // A press, a move and a release, a frame each.
    void swipe(Vec2 from, Vec2 to) {
        engine.input().press(onScreen(from));
        engine.step();
        engine.input().moveTo(onScreen(to));
        engine.step();
        engine.input().release();
        engine.step();
    }
    // Straight down through the fruit's middle.
    void cutThroughTheMiddle() { swipe({0, 5}, {0, -0.3f}); }
    void tap() { tapAt(onScreen({3.5f, -1})); }
    // Until every piece is caught, or 5 s.
    bool allCaught() {
        return runUntil([&] { return pieces().empty(); }, 5);
    }
    int events(const std::string& name) { return static_cast<int>(texts("event", name).size()); }
};

} // namespace testing_support
