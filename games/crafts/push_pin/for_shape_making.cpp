#include "games/crafts/push_pin/for_shape_making.h"

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace games {

// The pin keeps its world placement and, from now on, moves with MainObject.
// MainObject carries no body, so the pin stays a static collider of its own.
void ForShapeMaking::onEnterTrigger(platform::Collider& other) {
    platform::SceneObject& caught = other.object();
    if (!caught.compareTag("obj")) return;
    caught.setParent(&*MainObject, true);
    caught.need<platform::MeshRenderer>().material()->color = red;
    sound->need<platform::AudioSource>().play();
}

void ForShapeMaking::describe(platform::Describe<ForShapeMaking>& d) {
    d.field("MainObject", &ForShapeMaking::MainObject)
        .field("sound", &ForShapeMaking::sound)
        .field("red", &ForShapeMaking::red);
}

} // namespace games
