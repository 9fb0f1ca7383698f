// Turns a swipe into cuts: on the pointer's release every piece that the
// line from the press to the release crosses (on the layers of `layerMask`)
// is cut along that line, in the order the line meets them; a piece met
// through two colliders is cut twice, the second time cutting nothing. Each
// cut that makes a second side gives it a body moving as the first side
// does, counts one more piece and one more split, and puts both sides under
// `parent`. Every release with moves left spends one, cut or not.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_2d.h"
#include "platform/registry.h"

namespace games {

class LinecastCutter : public platform::Component {
  public:
    int layerMask = 0;
    platform::Handle<platform::SceneObject> level;
    platform::Handle<platform::SceneObject> parent;

    void onFrame() override;

    // Cuts nothing without moves left.
    void LinecastCut(platform::Vec2 lineStart, platform::Vec2 lineEnd, int mask);
    // A hit counts when its collider's object has a sprite renderer or a mesh renderer.
    static bool HitCounts(const platform::RaycastHit2D& hit);

    static void describe(platform::Describe<LinecastCutter>& d);

  private:
    platform::Vec2 mouseStart;
};

} // namespace games
