// The weapon destruction scene loaded from the real scene files, stepped at
// 1/60 s with touches injected where a player would put them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/components.h"
#include "games/breaking/weapon_destruction/destruction_main.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui_rect.h"

namespace testing_support {

class DestructionScene : public ::testing::Test {
  protected:
    // Loads the scene with these keys in the store first.
    void load(const std::map<std::string, int>& keys = {}) {
        app::registerAllComponents();
        engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        ASSERT_TRUE(engine.loadSceneNow("WeaponDestruction")) << errors();
        engine.step();
    }

    std::string errors() {
        std::string out;
        for (auto* line : engine.trace().find("error"))
            out += line->text + "\n";
        return out;
    }
    platform::SceneObject& at(const std::string& path) {
        platform::SceneObject* o = engine.activeScene().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    games::DestructionMain& game() { return at("Game").need<games::DestructionMain>(); }
    platform::SceneObject& structure() { return *game().MainObjects[game().MainNum]; }
    platform::SceneObject& segment(int i) { return structure().child(i); }
    int coins() { return engine.store().getInt("Coins"); }

    // A press and a release on a UI element's centre, a frame each.
    void click(const std::string& path) {
        auto centre = platform::uiScreenCentre(at(path));
        ASSERT_TRUE(centre) << path << " is under no canvas";
        engine.input().press(*centre);
        engine.step();
        engine.input().release();
        engine.step();
    }
    platform::Vec2 screenPoint(platform::Vec3 world) {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) throw std::runtime_error("no main camera");
        platform::Vec3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A tap where the world point shows on screen.
    void tapWorld(platform::Vec3 world) {
        engine.input().press(screenPoint(world));
        engine.step();
        engine.input().release();
        engine.step();
    }
    // Chooses a weapon on its button and runs until input is taken.
    void choose(const std::string& button) {
        click("GameCanvas/MainUi/" + button);
        runUntil([&] { return game().inputTaken(); }, 3);
        ASSERT_TRUE(game().inputTaken()) << "the set-up after " << button << " never took input";
    }
    // Steps until `done` holds or `seconds` have passed; whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            engine.step();
        }
        return done();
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

    platform::Engine engine;
};

} // namespace testing_support
