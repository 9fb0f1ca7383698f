// The pin dragged sideways: pressed on its collider, it follows the pointer
// at its own depth, held in its box; once its local x is below -1.8 the pull
// starts and this component goes. The grenade stands at the origin,
// unturned and unscaled, so the pin's local and world positions agree.
//
// Drags are ignored once the pull has begun, as when a swipe started it.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class GrenadeSceneHandler;

class PinDrag : public platform::Component {
  public:
    // The box the dragged pin is held in.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float minZ = 0;
    float maxZ = 0;

    void onStart() override;
    void onPointerPress() override;
    void onPointerDrag() override;

    static void describe(platform::Describe<PinDrag>& d);

  private:
    // The pointer's world point at the grab's depth.
    platform::Vec3 pointerWorld() const;

    platform::Handle<GrenadeSceneHandler> g;
    platform::Vec3 screenPoint;
    platform::Vec3 offset;
    platform::Vec3 pos;
};

} // namespace games
