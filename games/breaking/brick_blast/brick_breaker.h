// The brick game's controller: the model of the level key, its bricks flown
// from their pile to their places one a held frame in the chosen colour, the
// cannon shown once the model stands, the win 2 s after each blast, and the
// end screen's next-level button.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class BrickBreaker : public platform::Component {
  public:
    Handle<platform::TextLabel> uiTextMesh;
    Handle<SceneObject> finalScreen; // not read
    List<Handle<SceneObject>> Models;
    platform::AudioClip* hitClip = nullptr;
    List<platform::Material*> colorList;
    Handle<SceneObject> ColorBar;
    Handle<SceneObject> canon;

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    // Bound to the colour buttons: the colour of the bricks placed from now on.
    void ColorSeleciton(int colorNumber);
    // Bound to the end screen's next-level button.
    void NewLevel();
    // Hears "ShowFinalScreen".
    void FinalScreen();
    Routine EndScreen();

    // Read-only views of the private state.
    int placedBricks() const { return i_dropModels; }
    int selectedColour() const { return i_colorSelected; }
    SceneObject* model() const { return go.get(); }
    // The model's bricks in build order, and each one's home local position.
    const List<Handle<SceneObject>>& bricks() const { return currentItemPiece; }
    const List<platform::Vec3>& homes() const { return currentItemTransform; }

    static void describe(platform::Describe<BrickBreaker>& d);

  private:
    void setModel(int index);
    void placeNextBrick();
    void showCannon();

    bool isTapOnScreen = false;
    int i_dropModels = 0;
    Handle<SceneObject> go;
    List<Handle<SceneObject>> currentItemPiece;
    List<platform::Vec3> currentItemTransform;
    int i_colorSelected = 0;
};

} // namespace games
