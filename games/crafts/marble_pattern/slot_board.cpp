/*
 * Takes each numbered ball out of the physics at its first touch and tweens it to the slot its
 * name selects. onContactEnter matches the name, land starts the drop sound and the slide, and the
 * end of ball "9"'s slide starts the completion routine, which ends by asking SceneMarble for the
 * next layout. The boards differ only in the table their constructor passes to the base.
 */
#include "games/crafts/marble_pattern/slot_board.h"

#include <string>

#include "games/crafts/marble_pattern/named_object.h"
#include "games/crafts/marble_pattern/scene_marble.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"

namespace games {

using platform::Handle;
using platform::RigidBody;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kDropSoundDelay = 0.2f;
constexpr float kMinPitch = 1, kMaxPitch = 2;
constexpr float kStarsDelay = 1;
// Counted from the stars, not from the touch: ball "9" touches at 0 s, its slide ends at 0.2 s,
// the stars come at 1.2 s and the reload at 3.2 s.
constexpr float kReloadDelay = 2;
constexpr int kLastBall = 9;

// clang-format off
const SlotLayout kCollisionBall{{{
    {0.596f, 0.448f, -10.676f}, {0.509f, 0.509f, -10.177f}, {0.442f, 0.449f, -11.109f},
    {-0.407f, 0.551f, -10.379f}, {0.141f, 0.359f, -10.721f}, {0.116f, 0.687f, -11.058f},
    {0.06f, 0.403f, -10.281f}, {-0.091f, 0.457f, -11.256f}, {-0.245f, 0.377f, -10.84f}}}, 0.5f};
const SlotLayout kCollisionBall3{{{
    {-0.13f, 0.33f, -10.7f}, {-0.62f, 0.3f, -10.55f}, {-0.156f, 0.3f, -10.18f},
    {-0.678f, 0.415f, -10.04f}, {2.033f, 0.32f, -9.99f}, {1.95f, 0.44f, -10.5f},
    {2.59f, 0.842f, -9.92f}, {2.171f, 0.839f, -10.83f}, {2.546f, 0.522f, -10.55f}}}, 0.5f};
// Entry 0 belongs to ball "1", so ball "3" on this board goes to (0.07, 0.47, -17.29).
const SlotLayout kCollision4{{{
    {-0.538f, 0.155f, -16.49f}, {-0.032f, 0.155f, -16.49f}, {0.07f, 0.47f, -17.29f},
    {-0.829f, 0.41f, -17.328f}, {-0.333f, 0.32f, -17.445f}, {-0.528f, 0.155f, -16.983f},
    {-0.062f, 0.155f, -16.994f}, {-1.01f, 0.42f, -16.85f}, {-0.55f, 0.54f, -16.86f}}}, 0.5f};
const SlotLayout kCollision5{{{
    {0.475f, 1.193f, -16.81f}, {0.332f, 0.794f, -16.59f}, {0.747f, 0.881f, -16.48f},
    {-0.027f, 1.05f, -17.24f}, {0.5f, 0.9f, -17.307f}, {0.061f, 0.975f, -16.9f},
    {0.477f, 0.66f, -16.9f}, {1, 0.96f, -17.19f}, {1.04f, 0.792f, -16.86f}}}, 0.5f};
const SlotLayout kCollsion7{{{
    {1.268f, -2.82f, -159}, {3.02f, -2.31f, -157.13f}, {-0.36f, -1.55f, -157.53f},
    {3.2f, -3.34f, -160.9f}, {-0.5f, -2.12f, -161.02f}, {1.268f, -2.98f, -160.95f},
    {-0.5f, -1.98f, -159.27f}, {3.12f, -2.52f, -159}, {1.03f, -2.32f, -157.12f}}}, 0.7252f};
// clang-format on

} // namespace

// The base keeps a reference to the table, not a copy, so a table must outlive its boards; these
// file-level constants do.
CollisionBall::CollisionBall() : SlotBoard(kCollisionBall) {}
CollisionBall3::CollisionBall3() : SlotBoard(kCollisionBall3) {}
Collision_4::Collision_4() : SlotBoard(kCollision4) {}
Collision_5::Collision_5() : SlotBoard(kCollision5) {}
Collsion_7::Collsion_7() : SlotBoard(kCollsion7) {}

void CollisionBall::describe(platform::Describe<CollisionBall>& d) {
    describeShared(d);
}
void CollisionBall3::describe(platform::Describe<CollisionBall3>& d) {
    describeShared(d);
}
void Collision_4::describe(platform::Describe<Collision_4>& d) {
    describeShared(d);
}
void Collision_5::describe(platform::Describe<Collision_5>& d) {
    describeShared(d);
}
void Collsion_7::describe(platform::Describe<Collsion_7>& d) {
    describeShared(d);
}

void SlotBoard::onContactEnter(const platform::Contact& contact) {
    SceneObject& ball = contact.object();
    // Balls "1" to "8"; an object with a name outside "1" to "9" passes both tests and is left
    // alone.
    for (int number = 1; number < kLastBall; ++number)
        if (ball.name == std::to_string(number)) land(ball, number);
    if (ball.name == std::to_string(kLastBall)) {
        // Only the name "9" decides this, not how many balls have landed.
        objectNamed("DragBallsSound").setActive(false);
        land(ball, kLastBall);
    }
}

void SlotBoard::land(SceneObject& ball, int number) {
    // Started by name, so the string must match the one describeShared registers.
    startRoutine("DopSound");
    // Done before the slide, so that gravity and collisions do not push the ball off the tween's
    // path.
    ball.need<RigidBody>().isKinematic = true;
    platform::scaleTo(ball, layout_.landingScale, 0);
    // The slide ends after this call has returned, so the callback holds handles and a copied
    // flag, not references to this call's arguments.
    Handle<SceneObject> landed = ball.handle();
    Handle<SlotBoard> board = handleAs<SlotBoard>();
    bool last = number == kLastBall;
    platform::moveTo(ball, layout_.slots[number - 1], kSlideSeconds).onComplete([landed, board, last] {
        landed->need<RigidBody>().isKinematic = true;
        if (last) board->startRoutine("particles_Sound");
    });
}

Routine SlotBoard::DopSound() {
    Handle<platform::AudioSource> drop =
        objectNamed("DropBallSound").need<platform::AudioSource>().handleAs<platform::AudioSource>();
    // The balls share this source: a second touch within 0.2 s sets a new pitch before the first
    // sound plays.
    drop->pitch = platform::Random::range(kMinPitch, kMaxPitch);
    co_await platform::seconds(kDropSoundDelay);
    drop->play();
}

Routine SlotBoard::particles_Sound() {
    co_await platform::seconds(kStarsDelay);
    objectNamed("CompletedSound").need<platform::AudioSource>().play();
    objectNamed("finalstars").need<platform::ParticleSystem>().play();
    co_await platform::seconds(kReloadDelay);
    objectNamed("SceneManager").need<SceneMarble>().SceneReload();
}

} // namespace games
