// The push-pin art scene loaded from the real scene files, stepped at 1/60 s:
// the tap button held and released where a finger would, the object dragged
// and pushed with presses in the middle of the screen.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "games/crafts/push_pin/push_pin_art.h"
#include "games/game_scene_test.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;

class PushPinScene : public GameSceneTest {
  protected:
    static constexpr std::array<const char*, 3> kObjects = {"Ball", "Heart", "Plus"};
    static constexpr int kRows = 32, kPins = 30;
    // 30 pins a row and a frame to move to the next row.
    static constexpr int kFullBoardRuns = kRows * (kPins + 1);

    // Loads the scene with these keys in the store first; a later load in the
    // same test loads it again, as Next does.
    void load(const std::map<std::string, int>& keys = {}) { loadOrReload("PushPin", keys); }

    games::PushPinArt& game() { return at("PushPinArt").need<games::PushPinArt>(); }
    SceneObject& pin(int row, int index) {
        return at("ParentObj/Row " + std::to_string(row) + "/Pin " + std::to_string(index));
    }
    SceneObject& mainObject() { return at("ParentObj/MainObject"); }
    bool on(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string label() { return at("Canvas/LevelText").need<platform::TextLabel>().text; }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    // The one level object that is on; -1 when none or more than one is.
    int shownObject() {
        int shown = -1;
        for (int i = 0; i < static_cast<int>(kObjects.size()); ++i)
            if (at(std::string("ParentObj/MainObject/") + kObjects[i]).activeSelf()) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }

    void pressTapButton() {
        engine.input().press(uiCentre("Canvas/TapButton"));
        engine.step();
    }
    // The finger comes up: one frame.
    void lift() {
        engine.input().release();
        engine.step();
    }
    // Holds the tap button until the board is full and lets go: the object
    // comes up and that release already counts as placing's first.
    void fillBoard() {
        pressTapButton();
        engine.run(kFullBoardRuns);
        lift();
    }
    // The drag that places the object, ended by the release that fixes it.
    void placeObject() {
        engine.input().press({540, 960});
        engine.step();
        moveInSteps({540, 960}, {640, 1000}, 10);
        lift();
    }
    // Holds the finger in the middle of the screen for `frames` frames (the press frame
    // included) and lifts it in the next.
    void hold(int frames) {
        engine.input().press({540, 960});
        engine.run(frames);
        lift();
    }
};

} // namespace testing_support
