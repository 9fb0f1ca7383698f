/*
 * Reacts to flame particles touching tagged pieces: sticks burn down, missiles fly off and bombs
 * explode. The hit handler picks a reaction by tag; the reaction places its effects, changes the
 * tag and starts a routine that ends the level after a delay. The burning routine reshapes all
 * sticks of the current figure, found through the MatchBox on `Levels`, in timed stages. The
 * routines are started by name, so their names must stay registered in describe.
 */
#include "games/popping/match_figure/for_object_active.h"

#include "games/popping/match_figure/match_box.h"
#include "games/popping/match_figure/sound_by_name.h"
#include "platform/fields.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "shell/event_manager.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Routine;
using platform::SceneObject;
using platform::Vec3;

namespace {
constexpr Vec3 kEffectRaise{0, 0.5f, 0};
constexpr Vec3 kEffectTurn{-90, 0, 0};
} // namespace

// Particles can hit a piece many times. Each reaction sets the tag to None, which matches no
// branch here, so a piece reacts once.
void ForObjectActive::onParticleHit(SceneObject& other) {
    if (other.compareTag("obj"))
        catchFire(other);
    else if (other.compareTag("misile"))
        launch(other);
    else if (other.compareTag("bomb"))
        blowUp(other);
}

// Returns the copy so that callers can time its removal or attach it; it starts out as no child of
// the piece.
SceneObject& ForObjectActive::effectAt(SceneObject& effect, const SceneObject& piece) {
    SceneObject& made = platform::copy(effect, piece.transform().position() + kEffectRaise, platform::Quat{});
    platform::localRotateTo(made, kEffectTurn, 0.1f);
    made.need<platform::ParticleSystem>().play();
    return made;
}

void ForObjectActive::catchFire(SceneObject& stick) {
    effectAt(*Fire, stick);
    stick.tag = "None";
    startRoutine("ForRigidBody");
}

void ForObjectActive::launch(SceneObject& missile) {
    platform::destroy(effectAt(*Fire, missile), 1);
    // effectAt places the exhaust half a unit above the missile, so it is moved onto the missile
    // before being attached, and then travels with it.
    SceneObject& exhaust = effectAt(*MisileParticle, missile);
    missile.tag = "None";
    exhaust.transform().setPosition(missile.transform().position());
    exhaust.setParent(&missile, true);
    exhaust.need<platform::ParticleSystem>().play();
    Vec3 at = missile.transform().localPosition();
    platform::localMoveTo(missile, {at.x, 1, at.z}, 0.5f);
    // The lift takes 0.5 s and this flight starts at 0.65 s, so the two moves do not overlap and
    // the missile hovers for 0.15 s. The end x is random, which varies the flights.
    platform::localMoveTo(missile,
                          {platform::Random::range(-1.5f, 7.0f), 15, missile.transform().position().z}, 0.5f)
        .delay(0.65f);
    startRoutine("co_ShowEndingScreen");
}

void ForObjectActive::blowUp(SceneObject& bomb) {
    // Both effects are separate copies, so they stay visible when the bomb is switched off below,
    // and are removed after a second.
    platform::destroy(effectAt(*bombburn, bomb), 1);
    platform::destroy(effectAt(*BlastEffect, bomb), 1);
    bomb.tag = "None";
    bomb.setActive(false);
    startRoutine("co_ShowEndingScreen");
}

// Leaves out the figure's last child: five children give four sticks. The list is built anew for
// each stage, so no pointers are held across the waits.
std::vector<SceneObject*> ForObjectActive::sticks() const {
    MatchBox& game = Levels->need<MatchBox>();
    SceneObject& figure = *game.Levels[game.MainNum];
    std::vector<SceneObject*> out;
    for (int i = 0; i + 1 < figure.childCount(); ++i)
        out.push_back(&figure.child(i));
    return out;
}

// Replaces both material slots in the given order; ForRigidBody swaps wood and black from Mesh4
// on.
void ForObjectActive::charSticks(platform::Mesh* mesh, platform::Material* first,
                                 platform::Material* second) {
    for (SceneObject* stick : sticks()) {
        stick->need<platform::MeshFilter>().mesh = mesh;
        stick->need<platform::MeshRenderer>().setMaterials({first, second});
    }
}

// Counted from the start, the meshes change at 1, 2 and 3 s, the sticks fall at 4 s, `stickoff` is
// hidden at 4.35 s and the end screen is requested at 7.35 s.
Routine ForObjectActive::ForRigidBody() {
    platform::logLine("ForRigidBody2");
    shell::VibrationManager::Instance().SoftVibration();
    co_await platform::seconds(1);
    charSticks(Mesh2, wood, black);
    co_await platform::seconds(1);
    charSticks(Mesh3, wood, black);
    co_await platform::seconds(1);
    charSticks(Mesh4, black, wood);
    co_await platform::seconds(1);
    for (SceneObject* stick : sticks()) {
        // Until now the sticks keep their place while their meshes change; leaving kinematic mode
        // with gravity on lets them drop.
        auto& body = stick->need<platform::RigidBody>();
        body.isKinematic = false;
        body.useGravity = true;
    }
    charSticks(BurnStick, black, wood);
    stopSound("burning_S");
    co_await platform::seconds(0.35f);
    stickoff->setActive(false);
    co_await platform::seconds(3);
    shell::EventManager::TriggerEvent("ShowMyScreen");
}

// Used for missiles and bombs. The screen is requested at 2 s, leaving time for the flight or
// blast, and `stickoff` goes a second later, the reverse of the order in ForRigidBody.
Routine ForObjectActive::co_ShowEndingScreen() {
    co_await platform::seconds(2);
    shell::EventManager::TriggerEvent("ShowMyScreen");
    co_await platform::seconds(1);
    stickoff->setActive(false);
}

void ForObjectActive::describe(platform::Describe<ForObjectActive>& d) {
    d.field("Fire", &ForObjectActive::Fire)
        .field("bombburn", &ForObjectActive::bombburn)
        .field("BlastEffect", &ForObjectActive::BlastEffect)
        .field("MisileParticle", &ForObjectActive::MisileParticle)
        .field("stickoff", &ForObjectActive::stickoff)
        .field("Levels", &ForObjectActive::Levels)
        .field("Mesh2", &ForObjectActive::Mesh2)
        .field("Mesh3", &ForObjectActive::Mesh3)
        .field("Mesh4", &ForObjectActive::Mesh4)
        .field("BurnStick", &ForObjectActive::BurnStick)
        .field("black", &ForObjectActive::black)
        .field("wood", &ForObjectActive::wood)
        .routine("ForRigidBody", &ForObjectActive::ForRigidBody)
        .routine("co_ShowEndingScreen", &ForObjectActive::co_ShowEndingScreen);
}

} // namespace games
