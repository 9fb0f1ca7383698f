/*
 * Turns a touch on the cutter's trigger into an effect chosen by the touched object's tag; other
 * tags do nothing. Bands are counted by raising RuberCuting on the RubberBand found through Level,
 * whose onFrame compares it with the layout's total and starts the surprise. Bombs and balloons
 * bypass that count and start a named routine on the same RubberBand, so the win and the loss are
 * decided there.
 */
#include "games/breaking/rubber_band/attach_with_cutter.h"

#include "games/breaking/rubber_band/for_bulb_change.h"
#include "games/breaking/rubber_band/rubber_band.h"
#include "platform/audio/audio_source.h"
#include "platform/fields.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::AudioSource;
using platform::Quat;
using platform::Random;
using platform::Vec3;

namespace {

constexpr float kFlyingBandZ = -3.2f;
constexpr float kFlyingBandHeight = 4.2f;
constexpr float kFlyDelay = 0.1f;
constexpr float kFlyTime = 0.5f;
constexpr float kTurnTime = 1;
constexpr float kFlyingBandLife = 3;
constexpr Vec3 kLyingTurn{-90, 90, 0};
constexpr float kLyingTurnTime = 0.01f;
constexpr float kBulbBandLife = 1.5f;

// The colour of the band's material.
platform::Color colourOf(const SceneObject& band) {
    // A band without a material gives white, so the flying copy still gets a colour.
    const platform::Material* cut = band.need<platform::Renderer>().sharedMaterial();
    return cut ? cut->color : platform::Color::white();
}

void softHaptic() {
    shell::VibrationManager::Instance().SoftVibration();
}

} // namespace

void AttachWithCutter::onEnterTrigger(platform::Collider& other) {
    SceneObject& band = other.object();
    if (band.compareTag("obj") || band.compareTag("obj1")) {
        snip();
        platform::Color colour = colourOf(band);
        platform::destroy(band);
        flyingBand(colour, band.compareTag("obj1"));
        softHaptic();
    } else if (band.compareTag("bulbobj")) {
        snip();
        // Without body and collider the band takes no further part in physics. The hidden object
        // itself stays for 1.5 s, so its components can still be read for the bulb change and the
        // colour.
        platform::destroy(band.need<platform::RigidBody>());
        platform::destroy(band.need<platform::MeshCollider>());
        band.need<platform::MeshRenderer>().setEnabled(false);
        band.need<ForBulbChange>().BulbChangeMat();
        flyingBand(colourOf(band), true);
        platform::destroy(band, kBulbBandLife);
        softHaptic();
    } else if (band.compareTag("bomb")) {
        BombSound->need<AudioSource>().play();
        parti->play();
        RubberBand& game = Level->need<RubberBand>();
        game.cutter->setActive(false);
        // Started on the RubberBand because that component registers the name; the lost screen
        // follows 2 s later.
        game.startRoutine("ForBombBlast");
    } else if (band.compareTag("baloon")) {
        sound->need<AudioSource>().play();
        parti->play();
        Level->need<RubberBand>().startRoutine("ForBaloons");
        // The first hit uses entry 0, the second entry 1, and so on. The material is set before
        // play so that the burst starts with it.
        BaloonParti->object().need<platform::Renderer>().setMaterial(BaloonColour[num]);
        BaloonParti->play();
        num += 1;
    }
}

void AttachWithCutter::snip() {
    parti->play();
    sound->need<AudioSource>().play();
    Level->need<RubberBand>().RuberCuting += 1;
}

void AttachWithCutter::flyingBand(platform::Color colour, bool turned) {
    Vec3 from = Pos->transform().position();
    SceneObject& flying = platform::copy(*aninObj, {from.x, from.y, kFlyingBandZ}, Quat::identity());
    flying.need<platform::Animator>().setEnabled(true);
    flying.need<platform::SkinnedMeshRenderer>().material()->color = colour;
    if (turned) platform::localRotateTo(flying, kLyingTurn, kLyingTurnTime);
    float a = Random::range(0.85f, 4.0f);
    float b = Random::range(-3.45f, -2.0f);
    // The move waits 0.1 s and takes 0.5 s, so the copy arrives at 0.6 s; its turn ends at 1 s and
    // its removal comes at 3 s. A life shorter than 1 s would cut the motion off.
    platform::localMoveTo(flying, {a, kFlyingBandHeight, b}, kFlyTime).delay(kFlyDelay);
    int c = Random::range(-45, 45);
    platform::localRotateTo(flying, {0, static_cast<float>(c), 0}, kTurnTime);
    platform::destroy(flying, kFlyingBandLife);
}

Routine AttachWithCutter::EndFun() {
    co_await platform::seconds(0.2f);
}

void AttachWithCutter::describe(platform::Describe<AttachWithCutter>& d) {
    d.field("aninObj", &AttachWithCutter::aninObj)
        .field("Level", &AttachWithCutter::Level)
        .field("Pos", &AttachWithCutter::Pos)
        .field("sound", &AttachWithCutter::sound)
        .field("BombSound", &AttachWithCutter::BombSound)
        .field("parti", &AttachWithCutter::parti)
        .field("BaloonParti", &AttachWithCutter::BaloonParti)
        .field("BaloonColour", &AttachWithCutter::BaloonColour);
    d.routine("EndFun", &AttachWithCutter::EndFun);
}

} // namespace games
