// The knife slicing scene loaded from the real scene files, stepped at
// 1/60 s, with the finger pressed on the shown level's cutting area and
// lifted as a player does.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "games/breaking/knife_slicing/mesh_slicer_manager.h"
#include "games/breaking/knife_slicing/slicer_manager.h"
#include "games/game_scene_test.h"
#include "platform/engine.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/authored_tween.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;

class KnifeScene : public GameSceneTest {
  protected:
    static constexpr std::array<const char*, 4> kFoods = {"Bread", "Cheese", "Sausage", "Cucumber"};
    static constexpr int kStrokeFrames = 36; // 0.6 s

    // Loads the scene with these keys in the store first; a later load in the
    // same test loads it again, as Next does.
    void load(const std::map<std::string, int>& keys = {}) { loadOrReload("KnifeSlicing", keys); }

    games::SlicerManager& manager() { return at("SlicerManager").need<games::SlicerManager>(); }
    std::string levelPath() { return std::string("Levels/") + kFoods[manager().objectIndex()]; }
    games::MeshSlicerManager& slicer() {
        return at(levelPath() + "/Slicer").need<games::MeshSlicerManager>();
    }
    SceneObject& food() { return at(levelPath() + "/Food"); }
    SceneObject& knife() { return at(levelPath() + "/Knife"); }
    platform::AuthoredTween& stroke() { return knife().need<platform::AuthoredTween>(); }
    SceneObject& slice(int i) { return food().child(i); }
    float weight(int i) { return slice(i).need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0); }
    std::string label() { return at("HudCanvas/LevelText").need<platform::TextLabel>().text; }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    // The one food level that is on; -1 when none or more than one is.
    int shownLevel() {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(kFoods.size()); ++i)
            if (at(std::string("Levels/") + kFoods[i]).activeSelf()) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }

    // The finger goes down on the cutting area and stays `frames` frames.
    void press(int frames = 1) {
        engine.input().press(uiCentre(levelPath() + "/Canvas/CuttingArea"));
        engine.run(frames);
    }
    void release(int frames = 1) {
        engine.input().release();
        engine.run(frames);
    }
    // One whole stroke, then the finger lifted and the food's slide run out.
    void cutSlice() {
        press(kStrokeFrames + 2);
        release(15);
    }
};

} // namespace testing_support
