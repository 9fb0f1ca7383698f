// A game's scene loaded from the real scene files and stepped at 1/60 s, with
// touches injected where a player would put them. Each game's fixture adds
// its own reads and moves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/components.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/loader/scene_library.h"
#include "platform/ui/ui_rect.h"
#include "shell/ads_handler.h"

namespace testing_support {

class GameSceneTest : public ::testing::Test {
  protected:
    // Registers everything, writes these keys to the store, then loads the scene
    // and runs its first frame. `before` runs just before the load.
    void loadGameScene(const std::string& scene, const std::map<std::string, int>& keys,
                       const std::function<void()>& before = {}) {
        app::registerAllComponents();
        engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        if (before) before();
        ASSERT_TRUE(engine.loadSceneNow(scene)) << errors();
        engine.step();
    }

    // The first call in a test loads as loadGameScene does; a later one writes
    // the keys and loads the scene again, as a replay or a game's own reload
    // does. `before` runs just before each load.
    void loadOrReload(const std::string& scene, const std::map<std::string, int>& keys,
                      const std::function<void()>& before = {}) {
        if (!loaded_) {
            loaded_ = true;
            loadGameScene(scene, keys, before);
            return;
        }
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        if (before) before();
        ASSERT_TRUE(engine.loadSceneNow(scene)) << errors();
        engine.step();
    }

    // The same, behind the ads facade that the build's first scene keeps for the run.
    void loadBehindAdsFacade(const std::string& scene, const std::map<std::string, int>& keys) {
        loadGameScene(scene, keys, [this] {
            engine.newScene("Start", 0);
            engine.createObject("AdsHandler").add<shell::AdsHandler>();
        });
    }

    std::string errors() {
        std::string out;
        for (auto* line : engine.trace().find("error"))
            out += line->text + "\n";
        return out;
    }
    std::vector<std::string> texts(std::string_view kind, std::string_view containing = {}) {
        std::vector<std::string> out;
        for (auto* l : engine.trace().find(kind, containing))
            out.push_back(l->text);
        return out;
    }
    platform::SceneObject& at(const std::string& path) {
        platform::SceneObject* o = engine.activeScene().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    platform::Vec2 screenPoint(platform::Vec3 world) {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) throw std::runtime_error("no main camera");
        platform::Vec3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    platform::Vec2 uiCentre(const std::string& path) {
        auto centre = platform::uiScreenCentre(at(path));
        if (!centre) throw std::runtime_error(path + " is under no canvas");
        return *centre;
    }
    // A press and a release at a screen point, a frame each.
    void tapAt(platform::Vec2 pixel) {
        engine.input().press(pixel);
        engine.step();
        engine.input().release();
        engine.step();
    }
    // A press at a screen point held for `frames` frames after the press frame, then the release frame.
    void holdAt(platform::Vec2 pixel, int frames) {
        engine.input().press(pixel);
        engine.step();
        engine.run(frames);
        engine.input().release();
        engine.step();
    }
    // The finger goes down in the middle of the screen (or stays down) for
    // `frames` frames; comes up for `frames` frames.
    void press(int frames = 1) {
        engine.input().press({540, 960});
        engine.run(frames);
    }
    void release(int frames = 1) {
        engine.input().release();
        engine.run(frames);
    }
    // Log lines that are exactly this text.
    int logLines(std::string_view text) {
        int n = 0;
        for (const std::string& line : texts("log"))
            n += line == text ? 1 : 0;
        return n;
    }
    void click(const std::string& path) { tapAt(uiCentre(path)); }
    // Moves the held pointer from `from` to `to` in `frames` even steps, a frame each.
    void moveInSteps(platform::Vec2 from, platform::Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            engine.input().moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            engine.step();
        }
    }
    void tapWorld(platform::Vec3 world) { tapAt(screenPoint(world)); }

    // Steps until `done` holds or `seconds` have passed; whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            engine.step();
        }
        return done();
    }

    platform::Engine engine;

  private:
    bool loaded_ = false;
};

} // namespace testing_support
