// The two pop-it choosers loaded from the real scene files, stepped at 1/60 s:
// the toy chooser "PopIt" and the hub "3 activities", with their buttons
// clicked where a player sees them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/game_scene_test.h"
#include "games/toys/pop_it/pop_it_toy.h"
#include "platform/camera.h"

namespace testing_support {

using platform::SceneObject;

// A kind of toy on the toy chooser: its object in "Toys", its default toy
// and copies parent inside it, and its variant operation.
struct ToyKind {
    const char* object;
    const char* kind;
    const char* operation;
    bool showsBack;
};

inline const ToyKind kToyKinds[] = {
    {"Red", "red", "select_red_copy", true},
    {"Blue", "blue", "select_blue_copy", true},
    {"Yellow", "yellow", "select_yellow_copy", true},
    {"Rabit", "rabit", "select_rabit_copy", true},
    {"Hand", "hand", "select_hand_copy", true},
    {"Foot", "foot", "select_foot_copy", true},
    {"Butterfly", "butterfly", "select_butterfly_copy", true},
    {"Flower", "flower", "select_flower_copy", true},
    {"Apple", "apple", "select_apple_copy", true},
    {"MickyMouse", "mickymouse", "select_mickymouse_copy", false},
    {"Multipop", "multipop", "select_multipop_copy", false},
    {"Lemon", "lemon", "select_lemon_copy", false},
    {"Heart", "heart", "select_heart_copy", false},
};

class ChoosersScene : public GameSceneTest {
  protected:
    // The toy chooser with this value of "activityname" (never written for
    // ""), after its first frame and the start of the toy it switches on.
    void openChooser(const std::string& activity) {
        engine.trace().clear();
        loadGameScene("PopIt", {}, [&] { storeOrErase("activityname", activity); });
        engine.step();
    }
    // The hub with these values of "obj" and "camname" (never written for "").
    void openHub(const std::string& obj, const std::string& camname) {
        engine.trace().clear();
        loadGameScene("3 activities", {}, [&] {
            storeOrErase("obj", obj);
            storeOrErase("camname", camname);
        });
    }
    void storeOrErase(const std::string& name, const std::string& value) {
        if (value.empty())
            engine.store().deleteKey(name);
        else
            engine.store().setString(name, value);
    }

    bool on(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string key(const std::string& name) { return engine.store().getString(name); }

    // The toy behaviours that are on: those that pop bubbles.
    std::vector<games::PopItToy*> liveToys() {
        std::vector<games::PopItToy*> out;
        for (auto* t : engine.findComponents<games::PopItToy>())
            if (t->isActiveAndEnabled()) out.push_back(t);
        return out;
    }
    // The object of the main camera: the first active, enabled camera tagged "MainCamera".
    std::string mainCamera() {
        platform::Camera* camera = platform::Camera::main();
        return camera ? camera->object().path() : "";
    }

    // Whether a tap on the first bubble of this toy's first face, where the
    // main camera shows it, pops it.
    bool tapPops(games::PopItToy& toy) {
        SceneObject& bubble = toy.Layer->child(1);
        engine.trace().clear();
        tapWorld(bubble.transform().position());
        return engine.trace().has("haptic", "preset soft") && toy.popCount() == 1;
    }
};

} // namespace testing_support
