/*
 * Clips the nail piece by piece and hands over to the painting stage. The count lives in NailArt,
 * not here, and the tag decides what still counts: letFall changes it, so a piece already clipped
 * is turned away at the first test.
 */
#include "games/crafts/nail_art/attach_with_cliper.h"

#include "games/crafts/nail_art/nail_art.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::SceneObject;

namespace {
constexpr int kFlyingPieces = 25; // the next one ends the stage
const platform::Vec3 kImpulse{0, 20, 20};
const platform::Vec3 kAway{100, 0, -3};

// Re-tagged, so that it is never counted again, and let fall.
platform::RigidBody& letFall(SceneObject& piece) {
    piece.tag = "None";
    auto& body = piece.need<platform::RigidBody>();
    body.isKinematic = false;
    body.useGravity = true;
    return body;
}
} // namespace

void AttachWithCliper::onEnterTrigger(platform::Collider& other) {
    SceneObject& piece = other.object();
    if (!piece.compareTag("nailpart")) return;
    NailArt& game = level->need<NailArt>();
    auto& audio = sound->need<platform::AudioSource>();
    // Counts 0 to 24 let a piece fly and raise the count to 25; the next piece finds 25 and takes
    // the closing path below.
    if (game.nailpart < kFlyingPieces) {
        if (!audio.isPlaying()) audio.play();
        shell::VibrationManager::Instance().LightVibration();
        ++game.nailpart;
        // letFall comes first because a kinematic body would not respond to the impulse.
        letFall(piece).addForce(kImpulse, platform::ForceMode::Impulse);
        return;
    }
    shell::VibrationManager::Instance().LightVibration();
    // Played even if the sound is still running, unlike for the earlier pieces.
    audio.play();
    letFall(piece);
    game.Cliper->setActive(false);
    game.part->setActive(false);
    game.Brush->setActive(true);
    game.paint->setActive(true);
    game.Cliper->transform().setPosition(kAway);
}

void AttachWithCliper::describe(platform::Describe<AttachWithCliper>& d) {
    d.field("level", &AttachWithCliper::level).field("sound", &AttachWithCliper::sound);
}

} // namespace games
