// The box-stacking scene loaded from the real scene files, stepped at 1/60 s,
// with the boxes tapped where the player sees them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/game_scene_test.h"
#include "games/puzzles/box_stacking/colour_role.h"
#include "games/puzzles/box_stacking/running_height_level.h"
#include "games/puzzles/box_stacking/slot_table_level.h"
#include "games/puzzles/box_stacking/sprite_message_button.h"
#include "platform/physics/box_collider.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace testing_support {

using platform::SceneObject;

// The level objects in the order of the switcher's `Levels`.
inline constexpr const char* kLevels[9] = {"LevelOne", "LevelTwo",   "LevelThree", "LevelFour", "LevelFive",
                                           "LevelSix", "LevelSeven", "LevelEight", "LevelNine"};

class BoxStackingScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first, behind the ads
    // facade that the build's first scene keeps for the run.
    void load(const std::map<std::string, int>& keys = {}) { loadBehindAdsFacade("BoxStacking", keys); }
    // Loads the scene showing this level.
    void loadLevel(int index) { load({{"MainNum", index}}); }

    games::ColourRole& switcher() { return at("ColourRole").need<games::ColourRole>(); }
    template <class T = games::BoxLevel> T& level(const std::string& name) {
        return at("Levels/" + name).need<T>();
    }
    games::RunningHeightLevel& running(const std::string& name) {
        return level<games::RunningHeightLevel>(name);
    }
    SceneObject& box(const std::string& levelName, int k) {
        return at("Levels/" + levelName + "/Boxes").child(k - 1);
    }
    float weight(const std::string& levelName, int k) {
        return box(levelName, k).need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0);
    }
    float height(const std::string& levelName, int k) {
        return box(levelName, k).transform().localPosition().y;
    }
    platform::BoxCollider* collider(const std::string& levelName, int k) {
        return box(levelName, k).get<platform::BoxCollider>();
    }
    std::size_t wins() { return engine.trace().count("event", "ShowMyScreen"); }

    // A tap on the box where the player sees it, then the frames until its
    // button sends the message (the sixth frame from the press: the box grows
    // and shrinks back first); the box's step begins in that frame.
    void tapBox(const std::string& levelName, int k) {
        tapWorld(box(levelName, k).transform().position());
        engine.run(5);
    }
    // Taps the boxes in turn, each once the step before it is over.
    void tapInTurn(const std::string& levelName, const std::vector<int>& order) {
        for (int k : order) {
            tapBox(levelName, k);
            engine.run(14);
        }
    }
    // The message a box's button sends, straight to the level.
    void send(const std::string& levelName, const std::string& num) {
        at("Levels/" + levelName).sendMessage("TapOnObject", num, true);
    }
    // Runs the eleven frames of a fold or an unfold begun this frame.
    void finishStep() { engine.run(11); }
};

} // namespace testing_support
