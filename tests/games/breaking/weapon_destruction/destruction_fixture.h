// The weapon destruction scene loaded from the real scene files, stepped at
// 1/60 s with touches injected where a player would put them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/breaking/weapon_destruction/destruction_main.h"
#include "games/game_scene_test.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui_rect.h"

namespace testing_support {

class DestructionScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first.
    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("WeaponDestruction", keys); }

    games::DestructionMain& game() { return at("Game").need<games::DestructionMain>(); }
    platform::SceneObject& structure() { return *game().MainObjects[game().MainNum]; }
    platform::SceneObject& segment(int i) { return structure().child(i); }
    int coins() { return engine.store().getInt("Coins"); }

    // Chooses a weapon on its button and runs until input is taken.
    void choose(const std::string& button) {
        click("GameCanvas/MainUi/" + button);
        runUntil([&] { return game().inputTaken(); }, 3);
        ASSERT_TRUE(game().inputTaken()) << "the set-up after " << button << " never took input";
    }
    bool won() { return engine.trace().has("event", "ShowMyScreen"); }
    std::size_t wins() { return engine.trace().count("event", "ShowMyScreen"); }

    static bool falling(platform::SceneObject& o) {
        auto& body = o.need<platform::RigidBody>();
        return !body.isKinematic && body.useGravity;
    }
    static bool colliderOn(platform::SceneObject& o) { return o.need<platform::BoxCollider>().enabled(); }
    // Every piece of the segment released.
    static bool released(platform::SceneObject& segment) {
        for (auto& piece : segment.children())
            if (!falling(*piece)) return false;
        return segment.childCount() > 0;
    }
    // Segments that are still frozen, by child index.
    static std::vector<int> standing(platform::SceneObject& structure) {
        std::vector<int> out;
        for (int i = 0; i < structure.childCount(); ++i)
            if (!released(structure.child(i))) out.push_back(i);
        return out;
    }
};

} // namespace testing_support
