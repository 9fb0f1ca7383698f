// The clipper's trigger. Each piece tagged "nailpart" that it touches plays
// the clipping sound and a light haptic, is re-tagged "None" and falls: the
// first 25 fly off with an impulse (0, 20, 20) and raise the controller's
// `nailpart`; the 26th only falls and ends the stage (the clipper off at
// (100, 0, -3), the pieces off, the colour brush and its painters on).
#pragma once

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/registry.h"

namespace games {

class AttachWithCliper : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> level; // the object carrying NailArt
    platform::Handle<platform::SceneObject> sound; // the clipping sound's audio source

    void onEnterTrigger(platform::Collider& other) override;
    static void describe(platform::Describe<AttachWithCliper>& d);
};

} // namespace games
