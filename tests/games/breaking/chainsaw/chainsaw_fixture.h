// The chainsaw scene loaded from the real scene files and stepped at 1/60 s.
// The hold button is pressed where a player presses it; where a test needs
// the blade at a given slice, the saw's carrier is set there and a
// forbidden wedge may be turned to face the blade.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "games/breaking/chainsaw/knife.h"
#include "games/breaking/chainsaw/rotate_slice.h"
#include "games/breaking/chainsaw/slicing_scene_handler.h"
#include "games/game_scene_test.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec3;

enum Kind { kKiwi, kCoin, kPancake };

class ChainsawScene : public GameSceneTest {
  protected:
    void load(const std::map<std::string, int>& keys = {}) { loadGameScene("Chainsaw", keys); }
    void loadKind(int slice, int score = 0) { load({{"Slice", slice}, {"Score", score}}); }

    games::SlicingSceneHandler& game() { return at("Controller").need<games::SlicingSceneHandler>(); }
    games::Knife& knife() { return saw().need<games::Knife>(); }
    SceneObject& saw() { return at("Target/ChainSaw"); }
    SceneObject& target() { return at("Target"); }
    SceneObject& stack() { return *game().temp; }
    platform::BoxCollider& blade() { return saw().need<platform::BoxCollider>(); }
    std::string scoreLabel() { return at("HudCanvas/ScoreBar/Score").need<platform::TextLabel>().text; }
    float chainAlpha() { return at("Target/ChainSaw/chain").need<platform::Renderer>().material()->color.a; }
    float chainOffset() {
        return at("Target/ChainSaw/chain").need<platform::Renderer>().material()->mainTextureOffset.x;
    }
    float spin() { return stack().need<games::RotateSlice>().yaw(); }

    // The stack's ordinary slices from the top down.
    std::vector<SceneObject*> slices() {
        std::vector<SceneObject*> out;
        for (auto& child : stack().children())
            if (child->compareTag("Respawn") && !child->destroyRequested()) out.push_back(child.get());
        std::sort(out.begin(), out.end(), [](SceneObject* a, SceneObject* b) {
            return a->transform().localPosition().y > b->transform().localPosition().y;
        });
        return out;
    }
    // The stack's children of this name (effect copies, forbidden wedges).
    std::vector<SceneObject*> childrenNamed(SceneObject& parent, const std::string& name) {
        std::vector<SceneObject*> out;
        for (auto& child : parent.children())
            if (child->name == name) out.push_back(child.get());
        return out;
    }

    void press() {
        engine.input().press(uiCentre("HudCanvas/HoldButton"));
        engine.step();
    }
    void release() {
        engine.input().release();
        engine.step();
    }
    int count(const char* kind, const char* text = "") {
        return static_cast<int>(engine.trace().count(kind, text));
    }

    // Puts the saw's carrier so that the blade's middle stands at this local
    // height of the stack (the blade reaches the slices there and, pressed,
    // the ones just below).
    void sawAt(float stackHeight) {
        Vec3 at = target().transform().position();
        float bladeMiddle = saw().transform().transformPoint(blade().center).y - at.y;
        float y = stack().transform().position().y + stackHeight - bladeMiddle;
        target().transform().setPosition({at.x, y, at.z});
    }
    // Turns a forbidden wedge (it points along its own +x) towards the blade.
    void faceBlade(SceneObject& wedge) {
        Vec3 axis = stack().transform().position();
        Vec3 tip = saw().transform().transformPoint(blade().center);
        float yaw = std::atan2(tip.z - axis.z, tip.x - axis.x) * platform::kRadToDeg;
        // A turn of +a about y takes +x to (cos a, 0, -sin a).
        wedge.transform().setEulerAngles({0, -yaw, 0});
    }
};

} // namespace testing_support
