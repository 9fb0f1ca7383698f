// Keeps a sprite inside an orthographic camera's view, late in every frame:
// its world x and y are held so that the sprite's box stays on screen (the
// camera looking along z from the origin's x and y). Its z is left alone.
//
// Scene field: "MainCamera" (the orthographic camera).
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class PSBoundariesOrthographic : public platform::Component {
  public:
    platform::Handle<platform::Camera> MainCamera;

    void onStart() override;
    void onLateFrame() override;

    static void describe(platform::Describe<PSBoundariesOrthographic>& d);

  private:
    platform::Vec2 screenBounds;
    float objectWidth = 0;
    float objectHeight = 0;
};

} // namespace games
