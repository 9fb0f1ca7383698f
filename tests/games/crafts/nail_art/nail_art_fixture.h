// The nail art scene loaded from the real scene files, stepped at 1/60 s:
// the tools dragged by the pointer or placed, the stages reached in turn.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "games/crafts/nail_art/drag_knife.h"
#include "games/crafts/nail_art/nail_art.h"
#include "games/game_scene_test.h"
#include "platform/render/paintable_texture.h"
#include "platform/render/texture.h"
#include "platform/scene_object.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec3;

class NailArtScene : public GameSceneTest {
  protected:
    static constexpr int kColours = 4;
    static constexpr int kPieces = 26;
    static constexpr int kFramesToNext = 113;

    // Loads the scene with these keys first; a later load in the same test loads it again.
    void load(const std::map<std::string, int>& keys = {}) {
        if (!loaded_) {
            loaded_ = true;
            loadGameScene("Nail Art", keys);
            return;
        }
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        ASSERT_TRUE(engine.loadSceneNow("Nail Art")) << errors();
        engine.step();
    }

    games::NailArt& game() { return at("NailArt").need<games::NailArt>(); }
    SceneObject& cliper() { return at("Cliper"); }
    SceneObject& brush() { return at("Brush"); }
    SceneObject& textureBrush() { return at("TextureBrush"); }
    SceneObject& piece(int i) { return at("Tip/Piece " + std::to_string(i)); }
    bool on(const std::string& path) { return at(path).activeInHierarchy(); }
    platform::Texture* painted(const std::string& nail) {
        return at("Finger/" + nail).need<platform::PaintableTexture>().painted();
    }

    // The pointer down on a tool's collider (its middle), held.
    void pressOn(SceneObject& tool, Vec3 fromPivot) {
        engine.input().press(screenPoint(tool.transform().position() + fromPivot));
        engine.step();
    }
    void pressOnBrush(SceneObject& b) { pressOn(b, {0, 0.6f, 0}); }
    // Moves the held pointer so that the tool goes by `by` in world units, in `frames` steps.
    void dragBy(SceneObject& tool, Vec3 grip, Vec3 by, int frames) {
        Vec3 from = tool.transform().position() + grip;
        moveInSteps(screenPoint(from), screenPoint(from + by), frames);
    }
    void lift() {
        engine.input().release();
        engine.step();
    }

    // Frames in which a brush moves about inside the brushing box: each counts.
    void brushFrames(SceneObject& b, int frames) {
        for (int i = 0; i < frames; ++i) {
            b.transform().setPosition({-0.5f + 0.01f * static_cast<float>(i % 100), 1.5f, -0.5f});
            engine.step();
        }
    }

    // Sweeps the clipper along the tip's row, a small step a frame, until the stage ends.
    void clipAll() {
        Vec3 p = cliper().transform().position();
        for (int i = 0; i < 200 && cliper().activeSelf(); ++i) {
            p.x += 0.03f;
            cliper().transform().setPosition(p);
            engine.step();
        }
        ASSERT_FALSE(cliper().activeSelf()) << "the clipping never ended";
    }

    // From the start to the pattern stage: clipping, brushing, Next.
    void toPatternStage() {
        clipAll();
        brushFrames(brush(), kFramesToNext);
        engine.step(); // Next shows the frame after
        click("Canvas/NextButton");
    }

  private:
    bool loaded_ = false;
};

} // namespace testing_support
