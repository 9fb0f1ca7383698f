// On each bulb band: cutting it switches the bulb off.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

class ForBulbChange : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> BigBulb;
    platform::Handle<platform::SceneObject> SmallBulb;
    platform::Handle<platform::SceneObject> Shine;
    platform::Material* BulbOff = nullptr;

    // Both bulb parts take the dark material and the shine goes out.
    void BulbChangeMat();

    static void describe(platform::Describe<ForBulbChange>& d);
};

} // namespace games
