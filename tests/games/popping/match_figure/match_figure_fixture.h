// The match-figure scene loaded from the real scene files and stepped at
// 1/60 s: the finger held to lay the sticks, a tap to strike, and the match
// moved onto the figure.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/game_scene_test.h"
#include "games/popping/match_figure/for_object_active.h"
#include "games/popping/match_figure/match_box.h"
#include "games/popping/match_figure/match_stick_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "shell/ads_handler.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

class MatchFigureScene : public GameSceneTest {
  protected:
    // Loads the scene with these keys in the store first, behind the ads
    // facade that the build's first scene keeps for the run.
    void load(const std::map<std::string, int>& keys = {}) {
        loadGameScene("MatchFigure", keys, [this] {
            engine.newScene("Start", 0);
            engine.createObject("AdsHandler").add<shell::AdsHandler>();
        });
    }

    // Loads the scene again with these keys written first.
    void reload(const std::map<std::string, int>& keys) {
        for (auto& [key, value] : keys)
            engine.store().setInt(key, value);
        ASSERT_TRUE(engine.loadSceneNow("MatchFigure")) << errors();
        engine.step();
    }

    games::MatchBox& game() { return at("Game").need<games::MatchBox>(); }
    SceneObject& figure() { return *game().Levels[game().MainNum]; }
    SceneObject& faded() { return *game().LowOpactiy[game().MainNum]; }
    SceneObject& stick(int i) { return figure().child(i); }
    int sticks() { return figure().childCount() - 1; }
    bool shown(SceneObject& o) { return o.need<platform::MeshRenderer>().enabled(); }
    int laidCount() {
        int n = 0;
        for (int i = 0; i < sticks(); ++i)
            n += shown(stick(i)) ? 1 : 0;
        return n;
    }
    const std::string& meshOf(SceneObject& o) { return o.need<platform::MeshFilter>().mesh->name; }
    std::vector<std::string> materialsOf(SceneObject& o) {
        std::vector<std::string> out;
        for (auto* m : o.need<platform::MeshRenderer>().sharedMaterials())
            out.push_back(m ? m->name : "none");
        return out;
    }
    bool falling(SceneObject& o) { return !o.need<platform::RigidBody>().isKinematic; }
    int wins() { return static_cast<int>(engine.trace().count("event", "ShowMyScreen")); }
    std::vector<double> winTimes() {
        std::vector<double> out;
        for (auto* l : engine.trace().find("event", "ShowMyScreen"))
            out.push_back(l->time);
        return out;
    }
    int storeInt(const char* key) { return engine.store().getInt(key); }

    // A press in the middle of the screen, over no button.
    void press() { engine.input().press({540, 900}); }
    void release() { engine.input().release(); }
    // Holds the finger down for `frames` frames after the press frame, then lets go.
    void hold(int frames) { holdAt({540, 900}, frames); }
    // The intro, then the finger held until the figure is laid and the ready pause is over.
    void layFigure() {
        engine.runFor(1.05);
        hold(sticks() + 2);
        engine.runFor(1.05);
    }
    void strike() { tapAt({540, 900}); }
    // Puts the burning match's head just above a stick.
    void matchOnto(SceneObject& target) {
        Vec3 p = target.transform().position();
        at("FireStick").transform().setPosition({p.x, p.y + 0.2f, p.z});
    }
};

} // namespace testing_support
