// On the object pushed into the pins: a pin (tagged "obj") that enters its
// trigger sticks to MainObject where it stands, turns `red` and the catch
// sound plays. Anything else is left alone.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class ForShapeMaking : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> MainObject;
    platform::Handle<platform::SceneObject> sound;
    platform::Color red{1, 0, 0, 1};

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<ForShapeMaking>& d);
};

} // namespace games
