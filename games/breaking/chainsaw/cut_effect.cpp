/*
 * Flings apart the two halves of the copy Knife makes on a cut; both children need a RigidBody,
 * and they go when their parent is destroyed.
 */
#include "games/breaking/chainsaw/cut_effect.h"

#include "platform/physics/rigid_body.h"

namespace games {

namespace {
constexpr platform::Vec3 kLeftPush{-10, 35, 0}; // up 35, left 10, in the half's own axes
constexpr platform::Vec3 kRightPush{10, 35, 0};
constexpr float kLife = 3;
} // namespace

void CutEffect::onStart() {
    left = object().child(0).handle();
    right = object().child(1).handle();
    left->need<platform::RigidBody>().addRelativeForce(kLeftPush);
    right->need<platform::RigidBody>().addRelativeForce(kRightPush);
    platform::destroy(object(), kLife);
}

} // namespace games
