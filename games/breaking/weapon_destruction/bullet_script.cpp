/*
 * Handles a bullet's contact with a structure piece, using the DestructionMain on `level` as the
 * shared counter: a contact either lowers the count and knocks the piece loose, or starts the win.
 */
#include "games/breaking/weapon_destruction/bullet_script.h"

#include "games/breaking/weapon_destruction/destruction_main.h"
#include "games/breaking/weapon_destruction/structure_bodies.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace games {

namespace {
constexpr int kWinBudget = 10;
constexpr int kPushMin = 100, kPushEnd = 200;
} // namespace

void BulletScript::onEnterTrigger(platform::Collider& other) {
    platform::SceneObject& piece = other.object();
    if (!piece.compareTag("obj")) return;
    DestructionMain& main = level->need<DestructionMain>();
    // Tested before counting: from 12, two contacts bring the count to 10 and the third wins
    // without dropping its piece.
    if (main.TotalChilds <= kWinBudget) {
        main.startRoutine("CompleteActivity");
        main.MainObjects[main.MainNum]->setActive(false);
        return;
    }
    main.TotalChilds -= 1;
    // Without the "obj" tag the piece is not counted again.
    piece.tag = "None";
    dropBody(piece);
    float a = static_cast<float>(platform::Random::range(kPushMin, kPushEnd));
    float b = static_cast<float>(platform::Random::range(kPushMin, kPushEnd));
    piece.need<platform::RigidBody>().addForce({a, b, 0});
}

void BulletScript::describe(platform::Describe<BulletScript>& d) {
    d.field("level", &BulletScript::level);
}

} // namespace games
