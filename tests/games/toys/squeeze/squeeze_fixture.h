// The squeeze scene loaded from the real scene files, stepped at 1/60 s, with
// the pointer held and released anywhere on the screen, as a player does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "games/game_scene_test.h"
#include "games/toys/squeeze/squize_3d.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;

class SqueezeScene : public GameSceneTest {
  protected:
    static constexpr int kObjects = 10;

    // Loads the scene with these keys in the store first; a later load in the
    // same test loads it again, as the game's own reload does.
    void load(const std::map<std::string, int>& keys = {}) { loadOrReload("Squize3D", keys); }

    games::Squize3D& game() { return at("Squize3D").need<games::Squize3D>(); }
    SceneObject& levelObject(int i) { return at("Squize3D").need<games::Squize3D>().Objects[i].deref(); }
    // The one object of the level that is on; -1 when none or more than one is.
    int shownObject() {
        int shown = -1;
        for (int i = 0; i < kObjects; ++i)
            if (levelObject(i).activeSelf()) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }
    static float weight(const SceneObject& o) {
        return o.need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0);
    }
    float hand() { return weight(at("Hand")); }
    SceneObject& water(int i) { return at("Liquid/water" + std::to_string(i)); }
    std::string label() { return at("Canvas/LevelText").need<platform::TextLabel>().text; }
    float timeScale() { return engine.clock().scale; }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    // The frame of the first trace line of this kind and text; -1 when absent.
    long frameOf(std::string_view kind, std::string_view text) {
        auto found = engine.trace().find(kind, text);
        return found.empty() ? -1 : found.front()->frame;
    }

    // Holds until the level is won (at most five seconds), then lets go.
    void squeezeToWin() {
        engine.input().press({540, 960});
        ASSERT_TRUE(runUntil([this] { return game().won(); }, 5));
        release();
    }
};

} // namespace testing_support
