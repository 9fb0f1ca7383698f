/*
 * Hands a tagged object over to physics when it enters the trigger, and ignores objects with
 * another tag.
 */
#include "games/toys/squeeze/attach_with_hand.h"

#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace games {

void AttachWithHand::onEnterTrigger(platform::Collider& other) {
    if (!other.object().compareTag("obj")) return;
    // Asked for after the tag test, so only objects tagged "obj" have to carry a rigid body.
    auto& body = other.object().need<platform::RigidBody>();
    body.isKinematic = false;
    body.useGravity = true;
    auto& source = sound->need<platform::AudioSource>();
    if (!source.isPlaying()) source.play();
}

void AttachWithHand::describe(platform::Describe<AttachWithHand>& d) {
    d.field("sound", &AttachWithHand::sound);
}

} // namespace games
