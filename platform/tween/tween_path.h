// A path tween placed in a scene: the object moves from where it stands
// through each waypoint in turn, along straight segments at an even speed.
#pragma once

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/tween/authored_tween.h"

namespace platform {

class TweenPath : public AuthoredTween {
  public:
    List<Vec3> waypoints;
    bool local = false; // waypoints in the parent's space rather than the world's

    static void describe(Describe<TweenPath>& d);

  protected:
    Tween make() override;
};

} // namespace platform
