// The shape colours game's controller. The stored "ShapeLevel" picks one of
// six shapes, each a few groups of blinking balls, one group a colour. After
// the knife's sweep (ThrowItems) the colour bar comes up; a colour's button
// shows its group, and the colour pointer's hits (HitBalls) drop its balls
// into place on "Layer". After the last colour the box pointer's hits turn
// every placed ball into a box with a burst; when all are boxes the shape
// spins, "Base" sinks, the key is raised and the level is won 3 s later.
//
// The helpers reach it only by named messages: KnifeSetBack from the knife,
// ColorBallsSet(ball) from the colour pointer, ChangeinBoxShape(ball) from
// the box pointer.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/mesh.h"
#include "platform/ui/text_label.h"

namespace platform {
template <class R> class RecordFields;
}

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

// One shape: a ball group a colour, each named after its colour.
struct ColorItem {
    List<Handle<SceneObject>> ColorList;
    // {"ColorList": ["<group path>", ...]}
    static void describe(platform::RecordFields<ColorItem>& r);
};

class ShapelColors : public platform::Component {
  public:
    Handle<platform::TextLabel> levelText;
    Handle<SceneObject> container;
    Handle<SceneObject> ColorBar;
    Handle<SceneObject> knife;
    Handle<SceneObject> colorPointerActive;
    Handle<SceneObject> ChangeMeshToBox;
    List<ColorItem> ShapesModel;
    platform::Mesh* cubeMesh = nullptr;
    Handle<SceneObject> ParticleBreakEffect;
    platform::AudioClip* BreakPopclip = nullptr;
    Handle<platform::AudioSource> BreakPopSource;
    platform::AudioClip* Hitclip = nullptr;
    Handle<platform::AudioSource> HitSource;

    void onEnable() override;
    void onStart() override;

    // Bound to each colour button with its colour's name.
    void SelectionOfColors(std::string colorName);
    // The knife's sweep is over: the knife goes and the colour bar comes.
    void KnifeSetBack();
    // The colour pointer hit a ball: it drops into place on "Layer".
    void ColorBallsSet(Handle<SceneObject> hit);
    // The box pointer hit a placed ball: it becomes a box.
    void ChangeinBoxShape(Handle<SceneObject> hit);

    int shape() const { return levelShape; }
    const List<Handle<SceneObject>>& colorsLeft() const { return BarColor; }
    int groupBalls() const { return countColorChild; }
    int groupHits() const { return countColorhits; }
    int boxes() const { return boxHitCount; }

    static void describe(platform::Describe<ShapelColors>& d);

  private:
    void finish();
    platform::Routine ShowfinalScreen();

    int levelShape = 0;
    List<Handle<SceneObject>> BarColor;
    int countColorChild = 0;
    int countColorhits = 0;
    int boxHitCount = 0;
};

} // namespace games
