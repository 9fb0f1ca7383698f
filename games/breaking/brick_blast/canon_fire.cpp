#include "games/breaking/brick_blast/canon_fire.h"

#include "games/breaking/brick_blast/ballistic_velocity.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/physics.h"
#include "platform/vector_text.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Vec3;

namespace {
constexpr Vec3 kShot{0, 0, 50};
}

void CanonFire::onFrame() {
    if (!platform::Input::mouseDown(0)) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    platform::RaycastHit hit;
    if (!platform::Physics::raycast(camera->screenPointToRay(platform::Input::mousePosition()), hit)) return;
    shell::VibrationManager::Instance().HeavyVibration();
    fireAt(hit.point);
}

// The velocity only aims the cannon: the ball always leaves along world +z.
// A point out of reach (far below the cannon) gives no velocity; the log
// shows it as zero and the cannon keeps its rotation, as it does when the
// aim's vector comes out zero.
void CanonFire::fireAt(Vec3 p) {
    Vec3 cannon = transform().position();
    auto v = ballisticVelocity(cannon, p, angle, platform::Physics::gravity().length());
    platform::logLine("Firing at " + platform::vectorText(p) + " velocity " +
                      platform::vectorText(v.value_or(Vec3{})));
    platform::SceneObject& ball = platform::copy(
        cannonballInstance->object(), firePosition->transform().position(), platform::Quat::identity());
    ball.transform().lookAt(p);
    ball.need<platform::RigidBody>().addForce(kShot, platform::ForceMode::Impulse);
    if (!v) return;
    Vec3 aim = cannon - *v;
    if (aim.lengthSquared() > 1e-12f) transform().setRotation(platform::Quat::lookRotation(aim));
}

void CanonFire::describe(platform::Describe<CanonFire>& d) {
    d.field("cannonballInstance", &CanonFire::cannonballInstance)
        .field("firePosition", &CanonFire::firePosition);
}

} // namespace games
