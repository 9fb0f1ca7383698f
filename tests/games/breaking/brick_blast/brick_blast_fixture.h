// The brick game's scene loaded from the real scene files and stepped at
// 1/60 s: the finger held to build the model, taps that fire the cannon.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "games/breaking/brick_blast/brick_breaker.h"
#include "games/breaking/brick_blast/canon_fire.h"
#include "games/game_scene_test.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

inline bool near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    return (a - b).length() < tolerance;
}

class BrickScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first, behind the ads facade.
    void load(const std::map<std::string, int>& keys = {}) { loadBehindAdsFacade("BrickBuilder", keys); }

    // Loads the scene again with these keys written first (0 reads as missing).
    void reload(const std::map<std::string, int>& keys) {
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        ASSERT_TRUE(engine.loadSceneNow("BrickBuilder")) << errors();
        engine.step();
    }

    games::BrickBreaker& game() { return at("Game").need<games::BrickBreaker>(); }
    SceneObject& brick(int i) { return *game().bricks()[i]; }
    int brickCount() { return game().bricks().count(); }
    SceneObject& canon() { return at("Canon"); }
    SceneObject& camera() { return platform::Camera::main()->object(); }
    int modelIndex() {
        for (int i = 0; i < game().Models.count(); ++i)
            if (game().Models[i].get() == game().model()) return i;
        return -1;
    }
    std::string materialOf(SceneObject& o) { return o.need<platform::MeshRenderer>().sharedMaterial()->name; }
    // Log lines whose text is exactly this.
    int logs(const std::string& text) {
        auto lines = engine.trace().find("log", text);
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](auto* l) { return l->text == text; }));
    }
    std::vector<double> times(const char* kind, const char* text) {
        std::vector<double> out;
        for (auto* l : engine.trace().find(kind, text))
            out.push_back(l->time);
        return out;
    }
    // The balls fired and not yet blown up.
    std::vector<SceneObject*> balls() {
        std::vector<SceneObject*> out;
        for (auto& root : engine.activeScene().roots())
            if (root->name == "Cannonball" && !root->destroyRequested()) out.push_back(root.get());
        return out;
    }

    // A press in the sky, over no button and no collider.
    static constexpr Vec2 kSky{540, 1500};
    void press() { engine.input().press(kSky); }
    void release() { engine.input().release(); }
    void hold(int frames) { holdAt(kSky, frames); }
    // Every brick placed and the cannon up, the camera pulled back.
    void build() {
        hold(brickCount());
        ASSERT_TRUE(canon().activeSelf());
        engine.runFor(2.05);
    }
    // A ball of the cannon's own template, placed here and moving so.
    SceneObject& throwBall(Vec3 position, Vec3 velocity) {
        SceneObject& ball = platform::copy(at("Templates/Cannonball"), position, platform::Quat::identity());
        ball.need<platform::RigidBody>().setVelocity(velocity);
        return ball;
    }
    // Where the cannon's ray through this world point's pixel meets the scene.
    Vec3 rayHit(Vec3 world) {
        Vec2 pixel = screenPoint(world);
        platform::RaycastHit hit;
        EXPECT_TRUE(platform::Physics::raycast(
            platform::Camera::main()->screenPointToRay({pixel.x, pixel.y, 0}), hit));
        return hit.point;
    }
};

} // namespace testing_support
