/*
 * Turns trigger contacts into messages, so the receiver and the message it gets are chosen by
 * scene fields rather than in code.
 */
#include "games/crafts/shape_colours/hit_balls.h"

#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/standins/haptics_library.h"

namespace games {

void HitBalls::onEnterTrigger(platform::Collider& other) {
    platform::SceneObject& entering = other.object();
    platform::logLine(entering.name);
    // An object without a sphere collider ends the handling here, logged but not sent on.
    entering.need<platform::SphereCollider>().setEnabled(false);
    MessageReceiver->sendMessage(message, entering.handle());
    platform::HapticsLibrary::get().playPreset(platform::HapticType::LightImpact);
}

void HitBalls::describe(platform::Describe<HitBalls>& d) {
    d.field("MessageReceiver", &HitBalls::MessageReceiver).field("message", &HitBalls::message);
}

} // namespace games
