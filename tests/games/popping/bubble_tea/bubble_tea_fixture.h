// The bubble-tea scene loaded from the real scene files, stepped at 1/60 s
// (or another frame length), with the finger held and released in the middle
// of the screen, as a player does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "games/game_scene_test.h"
#include "games/popping/bubble_tea/bubble_tea.h"
#include "games/popping/bubble_tea/water_create.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/particle_system.h"

namespace testing_support {

using games::BubbleTea;
using games::WaterCreate;
using platform::SceneObject;

class BubbleTeaScene : public GameSceneTest {
  protected:
    using BubbleTea = games::BubbleTea;
    static constexpr int kBalls = 10; // the scene's maxNumbers

    // Loads the scene; `beforeStart` runs once its objects are live, before
    // their first frame (where the components' starts read them).
    void load(const std::function<void()>& beforeStart = {}) {
        app::registerAllComponents();
        engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
        ASSERT_TRUE(engine.loadSceneNow("BubbleTea")) << errors();
        if (beforeStart) beforeStart();
        engine.step();
    }

    BubbleTea& tea() { return at("BubbleTea").need<BubbleTea>(); }
    WaterCreate& dropper() { return at("Dropper").need<WaterCreate>(); }
    SceneObject& teaLayer() { return at("glass/TeaLayer"); }
    SceneObject& hint() { return at("Canvas/Hint"); }
    platform::ParticleSystem& teaStream() { return at("TeaStream").need<platform::ParticleSystem>(); }
    platform::ParticleSystem& waterPour() { return at("WaterPour").need<platform::ParticleSystem>(); }
    bool waterSounds() { return at("Water").need<platform::AudioSource>().isPlaying(); }

    // The phase flags as one text, for readable failures: "drop scale juice cream".
    static std::string flags() {
        std::string out;
        out += BubbleTea::isDropBoba ? "Drop " : "drop ";
        out += BubbleTea::isBubbleScale ? "Scale " : "scale ";
        out += BubbleTea::isJuiceFillup ? "Juice " : "juice ";
        out += BubbleTea::isCreamUp ? "Cream" : "cream";
        return out;
    }

    // Runs frames until the character's walk-in has opened the boba phase.
    void walkIn() {
        ASSERT_TRUE(runUntil([] { return !BubbleTea::isDropBoba; }, 5)) << flags();
    }
    // Holds until every ball has dropped and the water has poured, then lets go.
    void dropAndPour() {
        walkIn();
        engine.input().press({540, 960});
        ASSERT_TRUE(runUntil([] { return BubbleTea::isBubbleScale; }, 12)) << flags();
        release();
    }
    // Holds until the swell ends and the tea phase opens, then lets go.
    void swell() {
        engine.input().press({540, 960});
        ASSERT_TRUE(runUntil([] { return BubbleTea::isJuiceFillup; }, 5)) << flags();
        release();
    }
    // Holds until the tea is full and the cream phase opens, then lets go.
    void pourTea() {
        engine.input().press({540, 960});
        ASSERT_TRUE(runUntil([] { return BubbleTea::isCreamUp; }, 20)) << flags();
        release();
    }
};

} // namespace testing_support
