// The shape colours scene loaded from the real scene files, stepped at 1/60 s,
// the pointer moved over the table where a player's finger would go (the
// knife and the pointers follow it), and the colour buttons clicked.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/crafts/shape_colours/shapel_colors.h"
#include "games/crafts/shape_colours/throw_items.h"
#include "games/game_scene_test.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/text_label.h"

namespace testing_support {

using platform::SceneObject;
using platform::Vec3;

class ShapeColoursScene : public GameSceneTest {
  protected:
    // Each shape's colours, in bar order, as the scene has them.
    static inline const std::vector<std::vector<std::string>> kColours = {
        {"Red", "Blue"}, {"Red", "Blue", "Yellow"}, {"Red", "Blue", "Yellow", "Green"},
        {"Red", "Blue"}, {"Red", "Blue", "Yellow"}, {"Red", "Blue", "Yellow", "Green"}};
    static constexpr float kPileHalf = 3.5f; // the pile's rows and columns, -3.5 to 3.5

    // Loads the scene with these keys first; a later load in the same test
    // loads it again, as a replay does.
    void load(const std::map<std::string, int>& keys = {}) { loadOrReload("ShapeColors", keys); }

    games::ShapelColors& game() { return at("ShapelColors").need<games::ShapelColors>(); }
    games::ThrowItems& thrower() { return at("Knife").need<games::ThrowItems>(); }
    SceneObject& layer() { return at("Layer"); }
    SceneObject& group(const std::string& colour) {
        return at("Shapes/Shape " + std::to_string(game().shape()) + "/" + colour);
    }
    SceneObject& button(const std::string& colour) { return at("Canvas/ColorBar/container/" + colour); }
    bool on(const std::string& path) { return at(path).activeInHierarchy(); }
    std::string label() { return at("Canvas/LevelText").need<platform::TextLabel>().text; }
    int storeInt(const char* key) { return engine.store().getInt(key); }
    const std::vector<std::string>& colours() { return kColours.at(game().shape()); }

    // The pointer over a table point; two frames, so that a physics step sees it.
    void hover(Vec3 world) {
        engine.input().moveTo(screenPoint(world));
        engine.run(2);
    }
    // The pointer along a row of the table at depth z, a short step a frame.
    void sweepRow(float z, float fromX = -4.5f, float toX = 4.5f) {
        float step = fromX < toX ? 0.25f : -0.25f;
        for (float x = fromX; (step > 0 ? x <= toX : x >= toX); x += step) {
            engine.input().moveTo(screenPoint({x, 0.5f, z}));
            engine.step();
        }
    }
    void sweepPile() {
        for (float z = -kPileHalf; z <= kPileHalf; z += 1)
            sweepRow(z);
    }
    // Where the balls of a group lie (their world places, before any hit).
    std::vector<Vec3> places(SceneObject& g) {
        std::vector<Vec3> out;
        for (int i = 0; i < g.childCount(); ++i)
            out.push_back(g.child(i).transform().position());
        return out;
    }
    // Chooses the colour on the bar and hovers the pointer over each of its balls.
    void placeColour(const std::string& colour) {
        click("Canvas/ColorBar/container/" + colour);
        for (Vec3 p : places(group(colour)))
            hover(p);
        engine.runFor(1.1); // the drops end
    }
    // The sweep, every colour and every box: the whole play up to the finish.
    void playShape() {
        sweepPile();
        for (const std::string& colour : colours())
            placeColour(colour);
        std::vector<Vec3> placed;
        for (int i = 0; i < layer().childCount(); ++i)
            placed.push_back(layer().child(i).transform().position());
        for (Vec3 p : placed)
            hover(p);
    }
};

} // namespace testing_support
