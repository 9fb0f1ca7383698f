// The lip art scene loaded from the real scene files, stepped at 1/60 s: its
// tools dragged by the pointer, its Done button clicked.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "games/crafts/lip_art/face_2_lip.h"
#include "games/game_scene_test.h"
#include "platform/engine.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/texture.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec3;

class LipArtScene : public GameSceneTest {
  protected:
    // The mouth's middle in the world, and the flakes' band around it.
    static constexpr Vec3 kMouth{0, -1.5f, 0};
    static constexpr float kBandLeft = -1.6f, kBandRight = 1.6f;

    // Loads the scene with these keys in the store first; a later load in the
    // same test loads it again, as a replay does.
    void load(const std::map<std::string, int>& keys = {}) { loadOrReload("LipArt", keys); }

    games::face2Lip& game() { return at("face2Lip").need<games::face2Lip>(); }
    bool on(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string label() { return at("Canvas/LevelText").need<platform::TextLabel>().text; }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    platform::PaintableTexture& paintable(const std::string& path) {
        return at(path).need<platform::PaintableTexture>();
    }

    // Presses at a world point, moves to another in `frames` frames, releases.
    void dragWorld(Vec3 from, Vec3 to, int frames) {
        engine.input().press(screenPoint(from));
        engine.step();
        moveInSteps(screenPoint(from), screenPoint(to), frames);
        engine.input().release();
        engine.step();
    }
    // Drags a tool by its own position to a world point.
    void dragTool(const std::string& path, Vec3 to, int frames = 30) {
        dragWorld(at(path).transform().position(), to, frames);
    }
    // Sweeps the sponge from its rest across the flakes and back out, until Done shows.
    void sweepUntilDone() {
        for (int pass = 0; pass < 3 && !on("Canvas/Done"); ++pass) {
            Vec3 rest = at("Sponge").transform().position();
            dragWorld(rest, {kBandRight + 1, rest.y, rest.z}, 90);
            engine.step();
        }
    }
    // The Done button is clicked as soon as it shows (within `seconds`).
    void clickDoneWhenShown(double seconds) {
        ASSERT_TRUE(runUntil([this] { return on("Canvas/Done"); }, seconds)) << "Done never showed";
        click("Canvas/Done");
    }
};

} // namespace testing_support
