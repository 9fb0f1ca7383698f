// The pop-it scene loaded from the real scene files, stepped at 1/60 s, with
// one toy chosen at a time and its bubbles touched where a player sees them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/game_scene_test.h"
#include "games/toys/pop_it/pop_it_toy.h"
#include "platform/math.h"
#include "platform/physics/box_collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace testing_support {

using games::PopItToy;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class PopItScene : public GameSceneTest {
  protected:
    void load() { loadGameScene("PopIt", {}); }

    // Chooses the toy on the toy chooser, as its button does: its name under
    // "activityname" and the scene loaded again, which shows that toy alone.
    // Runs the chooser's first frame, which switches the toy on, and the
    // toy's, which starts it.
    PopItToy& show(const std::string& name) {
        engine.store().setString("activityname", name);
        if (!engine.loadSceneNow("PopIt")) throw std::runtime_error("PopIt did not load");
        engine.run(2);
        return toy(name);
    }
    // The toy object of that name switched on as it stands, without a reload.
    PopItToy& showAsIs(const std::string& name) {
        at("Toys/" + name).setActive(true);
        engine.step();
        return toy(name);
    }
    // The kind's default toy: "Toys/Red/red", "Toys/MickyMouse/mickymouse", ...
    PopItToy& toy(const std::string& name) {
        return at("Toys/" + name + "/" + lowercase(name)).need<PopItToy>();
    }
    static std::string lowercase(std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    static SceneObject& first(PopItToy& t) { return *t.Layer; }
    static SceneObject& second(PopItToy& t) { return *t.Layer2; }
    // The bubbles of a face: its children after the base.
    static std::vector<SceneObject*> bubbles(SceneObject& face) {
        std::vector<SceneObject*> out;
        for (int i = 1; i < face.childCount(); ++i)
            out.push_back(&face.child(i));
        return out;
    }
    static float weight(const SceneObject& bubble) {
        return bubble.need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0);
    }
    static bool poppable(const SceneObject& bubble) { return bubble.need<platform::BoxCollider>().enabled(); }
    static int poppableCount(SceneObject& face) {
        int n = 0;
        for (SceneObject* b : bubbles(face))
            n += poppable(*b) ? 1 : 0;
        return n;
    }
    static bool allRaised(SceneObject& face) {
        for (SceneObject* b : bubbles(face))
            if (weight(*b) != 0) return false;
        return true;
    }
    // How far the turned object stands from these Euler angles, in degrees.
    static float offBy(PopItToy& t, Vec3 euler) {
        return platform::angleBetween(t.rotate->transform().rotation(), platform::Quat::euler(euler));
    }
    static bool turning(PopItToy& t) { return platform::isTweening(*t.rotate); }

    Vec2 screenOf(const SceneObject& bubble) { return screenPoint(bubble.transform().position()); }
    void tapBubble(const SceneObject& bubble) { tapAt(screenOf(bubble)); }
    // The held finger moves over the bubbles, one a frame, and lets go.
    void slideOver(const std::vector<SceneObject*>& over) {
        engine.input().press(screenOf(*over.front()));
        engine.step();
        for (std::size_t i = 1; i < over.size(); ++i) {
            engine.input().moveTo(screenOf(*over[i]));
            engine.step();
        }
        engine.input().release();
        engine.step();
    }
    // One finger a bubble, all down in one frame, then all up.
    void pressTogether(const std::vector<SceneObject*>& over) {
        for (std::size_t i = 0; i < over.size(); ++i)
            engine.input().press(screenOf(*over[i]), static_cast<int>(i));
        engine.step();
        for (std::size_t i = 0; i < over.size(); ++i)
            engine.input().release(static_cast<int>(i));
        engine.step();
    }

    // Adds `count` bubbles "Extra 1" ... to both faces, copies of their last
    // bubbles, in rows of six below the toy (the second face's behind the first's).
    void addBubbles(PopItToy& t, int count) {
        for (SceneObject* face : {&first(t), &second(t)}) {
            SceneObject& model = face->child(face->childCount() - 1);
            float z = face->transform().position().z;
            for (int k = 0; k < count; ++k) {
                Vec3 at{-1.55f + 0.62f * static_cast<float>(k % 6), -1.3f - 0.56f * static_cast<float>(k / 6),
                        z};
                engine.copy(model, at, model.transform().rotation(), face).name =
                    "Extra " + std::to_string(k + 1);
            }
        }
    }
};

} // namespace testing_support
