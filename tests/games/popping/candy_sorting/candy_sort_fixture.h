// The candy sorting scene loaded from the real scene files and stepped at
// 1/60 s. The finger holds the nozzle open from a point of the sky, and a
// candy is dragged as a player drags it: pressed where it shows, moved to
// the funnel and let go.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/game_scene_test.h"
#include "games/popping/candy_sorting/check_hip_stack.h"
#include "games/popping/candy_sorting/drag_3d_stack.h"
#include "games/popping/candy_sorting/nozel_dropper.h"
#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class CandySortScene : public GameSceneTest {
  protected:
    void load(int level = 0) { loadGameScene("CandySort", {{"stackhipLevel", level}}); }

    games::StackHipMain& game() { return at("StackHipMain").need<games::StackHipMain>(); }
    games::NozelDropper& nozzle() { return at("Nozzle").need<games::NozelDropper>(); }
    games::CheckHipStack& funnel() { return at("Funnel/Trigger").need<games::CheckHipStack>(); }
    games::drag_3D_Stack& drag() { return at("Drag").need<games::drag_3D_Stack>(); }
    SceneObject& camera() { return at("Main Camera"); }
    std::string timerText() { return at("HudCanvas/Timer").need<platform::TextLabel>().text; }

    // A point of the sky in the side view, where a press meets no collider.
    Vec2 sky() { return {540, 1800}; }
    void press(Vec2 at) {
        engine.input().press(at);
        engine.step();
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    // Holds until the nozzle has gone and the countdown runs.
    void dropAll() {
        press(sky());
        ASSERT_TRUE(runUntil([] { return games::StackHipMain::isTimerStart; }, 12)) << "dropping never ended";
        release();
        engine.runFor(1.5); // the camera's turn, and the candies settle
    }

    // The candies in play, in the holder.
    std::vector<SceneObject*> candies() {
        std::vector<SceneObject*> out;
        for (auto& child : at("Candies").children())
            out.push_back(child.get());
        return out;
    }
    std::vector<SceneObject*> named(const std::string& name) {
        std::vector<SceneObject*> out;
        for (SceneObject* c : candies())
            if (c->name == name) out.push_back(c);
        return out;
    }
    std::vector<SceneObject*> marked() { return named("Right"); }
    SceneObject& unmarked(int index) {
        std::vector<SceneObject*> out;
        for (SceneObject* c : candies())
            if (c->name != "Right") out.push_back(c);
        return *out.at(static_cast<std::size_t>(index));
    }

    // The pixel from which the drag puts a candy now at `from` over the
    // funnel's middle (0, 2, -10): the drag keeps the candy at its own
    // depth from the camera.
    Vec2 funnelPixelFor(Vec3 from) {
        platform::Transform& view = camera().transform();
        Vec3 c = view.position(), f = view.forward();
        float depth = dot(from - c, f);
        Vec3 target{0, 0, -10};
        target.y = c.y + (depth - (target.x - c.x) * f.x - (target.z - c.z) * f.z) / f.y;
        return screenPoint(target);
    }
    // Presses the candy where it shows, moves it over the funnel for a few
    // frames (so that the funnel's trigger sees it) and lets go.
    void dragToFunnel(SceneObject& candy, int heldFrames = 6) {
        Vec3 from = candy.transform().position();
        press(screenPoint(from));
        ASSERT_EQ(drag().dragged(), &candy) << "the press picked another object";
        engine.input().moveTo(funnelPixelFor(from));
        engine.run(heldFrames);
        release();
    }
    void dragTo(SceneObject& candy, Vec2 pixel) {
        press(screenPoint(candy.transform().position()));
        engine.input().moveTo(pixel);
        engine.run(6);
        release();
    }

    platform::Sprite* heartSprite(int i) {
        return at("HudCanvas/Hearts/Heart " + std::to_string(i)).need<platform::Image>().sprite;
    }
    int count(const char* kind, const char* text = "") {
        return static_cast<int>(engine.trace().count(kind, text));
    }
};

} // namespace testing_support
