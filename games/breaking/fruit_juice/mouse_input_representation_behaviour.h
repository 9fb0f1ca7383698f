// The swipe's picture: a line from the press to the pointer while it is held
// with moves left (on the sorting layer "Foreground"), and the knife, which
// waits at the press and jumps to the swipe's end at the release, plays its
// cutting sound and retreats off screen. The first press with moves left
// takes the swipe hint away.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/render/line_renderer.h"

namespace games {

class MouseInputRepresentationBehaviour : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> knife;
    platform::Handle<platform::SceneObject> level;
    platform::Handle<platform::SceneObject> swipeHint;

    void onStart() override;
    void onFrame() override;

    static void describe(platform::Describe<MouseInputRepresentationBehaviour>& d);

  private:
    // After 0.25 s, 0.1 s to local x -100 at the knife's height.
    void retreat();

    platform::Handle<platform::LineRenderer> lineRenderer;
    platform::Vec2 mouseStart;
    platform::Vec2 m;
};

} // namespace games
