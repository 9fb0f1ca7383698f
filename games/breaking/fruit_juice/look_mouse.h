// Turns its object (the knife) towards the pointer while a drag that began
// with moves left is held: its world rotation is Euler (0, -120, 60 + the
// angle from the object's viewport point to the pointer's).
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace games {

class LookMouse : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> level;

    void onFrame() override;

    // atan2(a.y - b.y, a.x - b.x) in degrees, negated.
    static float AngleBetweenTwoPoints(platform::Vec2 a, platform::Vec2 b);

    static void describe(platform::Describe<LookMouse>& d);

  private:
    bool drag = false;
};

} // namespace games
