// The marble pattern scene loaded from the real scene files and stepped at
// 1/60 s, with the finger held on a layout's board and on its gate as a
// player does. Each test makes its own engine, whose physics world keeps
// the gravity its layouts set.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "games/crafts/marble_pattern/release_controller.h"
#include "games/crafts/marble_pattern/scene_marble.h"
#include "games/game_scene_test.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class MarbleScene : public GameSceneTest {
  protected:
    static constexpr const char* kKey = "ScenePlayerMarble";

    // Loads the scene with the layout key at `layout` (none: a fresh store).
    void load(std::optional<int> layout = std::nullopt) {
        std::map<std::string, int> keys;
        if (layout) keys[kKey] = *layout;
        loadGameScene("MarblePattern", keys);
        // The layout's controller starts in the frame after its layout is switched on.
        engine.step();
    }

    // The layout that is switched on ("Layout1" .. "Layout7").
    std::string root() {
        std::string on;
        for (int k = 1; k <= 7; ++k)
            if (at("Layout" + std::to_string(k)).activeSelf()) on += "Layout" + std::to_string(k);
        return on;
    }
    games::ReleaseController& controller() {
        auto* c = at(root()).get<games::ReleaseController>();
        if (!c) throw std::runtime_error("no release controller on " + root());
        return *c;
    }
    SceneObject& ball(int number) { return at(root() + "/" + std::to_string(number)); }
    SceneObject& board() { return at(root() + "/" + controller().rules().board); }
    SceneObject& slotBoard() { return at(root() + "/SlotBoard"); }
    SceneObject& camera() { return at("CameraRig/Main Camera"); }
    int released() {
        int n = 0;
        for (int k = 1; k <= 9; ++k)
            n += ball(k).activeSelf() ? 1 : 0;
        return n;
    }
    int ballCounter() { return controller().ballCounterValue(); }
    Vec3 gravity() { return platform::Physics::gravity(); }
    int storeInt(const char* key) { return engine.store().getInt(key); }

    // A point of the board's top, and of a wall's, on the screen now.
    Vec2 onBoard() { return screenPoint(board().transform().position() + Vec3{0, 0.1f, 1}); }
    Vec2 onWall() {
        Vec3 wall = at(root() + "/WallLeft").transform().position();
        return screenPoint({wall.x, wall.y + 0.65f, board().transform().position().z});
    }
    // Holds the finger at the point for `frames` frames, then lifts it.
    void hold(Vec2 point, int frames) {
        engine.input().press(point);
        engine.run(frames);
        engine.input().release();
        engine.step();
    }
    void holdOnBoard(int frames) { hold(onBoard(), frames); }
    // Taps the gate that opens the layout ("Right", or "Right (1)" in layout 7).
    void tapGate() { tapWorld(gateObject().transform().position()); }
    SceneObject& gateObject() {
        SceneObject* gate = platform::find(controller().rules().gate);
        if (!gate) throw std::runtime_error("no gate in " + root());
        return *gate;
    }
    // Holds on the board until the gate is armed, and lets go.
    void arm() {
        int frames = controller().rules().firstBallFrame == 11 ? 101 : 121;
        holdOnBoard(frames);
        ASSERT_EQ(ballCounter(), 10);
    }
    // Runs until the scene has been loaded again (a second "scene MarblePattern"
    // line) or `seconds` have passed; whether it was.
    bool runUntilReloaded(double seconds) {
        return runUntil([&] { return engine.trace().count("scene", "MarblePattern") >= 2; }, seconds);
    }
    // The frame of the trace's first line of this kind and text; -1 when none.
    long firstFrame(std::string_view kind, std::string_view text) {
        auto lines = engine.trace().find(kind, text);
        return lines.empty() ? -1 : lines.front()->frame;
    }
};

} // namespace testing_support
