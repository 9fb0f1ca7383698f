/*
 * Casts a ray from the pointer on each frame the button is held and pops the kernel it meets. The
 * kernel's name, set by CornManager, selects the effect. The renderer and box collider go off at
 * once and CheckCompleted lowers the manager's count in the same frame, while the effect follows
 * from a timer 0.1 s later, so the win is raised before the last kernel's effect appears.
 * CornManager must sit on the same object, because the count is kept there.
 */
#include "games/popping/popcorn/raycast_corn.h"

#include <string>

#include "games/popping/popcorn/corn_manager.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/standins/delayed_timer.h"
#include "shell/sound_managers.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Quat;
using platform::RigidBody;
using platform::Vec3;
using shell::SoundManagerCorn;
using shell::VibrationManager;

namespace {

constexpr float kEffectDelay = 0.1f;
constexpr Vec3 kPinkSwell{1.3f, 1.3f, 1.3f};
constexpr Vec3 kSplashShift{0, 0, -2};
constexpr Vec3 kDropPush{0, -1000, 0};
constexpr Vec3 kPopcornPush{0, 1000, -500};
constexpr float kPopcornLife = 4;

void softHaptic() {
    VibrationManager::Instance().SoftVibration();
}

void hideRenderer(SceneObject& kernel) {
    kernel.need<platform::MeshRenderer>().setEnabled(false);
}

// Looks into the surface, along the reversed normal: a normal of (0, 0, -1) gives a forward of (0,
// 0, 1).
Quat facingAgainst(Vec3 normal) {
    return Quat::lookRotation(-normal);
}

// The upper bound is excluded, so three templates give an index of 0, 1 or 2; the list must not be
// empty.
SceneObject& drawn(const List<Handle<SceneObject>>& templates) {
    return *templates[platform::Random::range(0, templates.count())];
}

// A copy at the hit point with no rotation, then turned to face -normal.
void showEffect(const SceneObject& effect, const RaycastHit& hit) {
    SceneObject& copy = platform::copy(effect, hit.point, Quat::identity());
    copy.transform().setRotation(facingAgainst(hit.normal));
}

} // namespace

void RaycastCorn::onFrame() {
    using platform::Input;
    // Held rather than just pressed, so one sweep of the pointer pops kernels along its way.
    if (!Input::mouseHeld(0)) return;
    // The camera is kept between frames and looked up again once it is gone or inactive.
    if (!camera_ || !camera_->isActiveAndEnabled()) {
        platform::Camera* main = platform::Camera::main();
        if (!main) throw platform::MissingObject("no main camera");
        camera_ = main->handleAs<platform::Camera>();
    }
    RaycastHit hit;
    if (!platform::Physics::raycast(camera_->screenPointToRay(Input::mousePosition()), hit,
                                    platform::kInfinity, platform::kDefaultRaycastLayers))
        return;
    SceneObject& objectHit = hit.transform().object();
    // An object without a rigid body is left here, before anything on it is changed.
    if (!objectHit.get<RigidBody>()) return;
    if (auto* renderer = objectHit.get<platform::MeshRenderer>()) renderer->setEnabled(false);
    // The button usually stays down for several frames; with its box collider off the kernel is no
    // longer met by the ray and is not counted again.
    if (auto* box = objectHit.get<platform::BoxCollider>()) box->setEnabled(false);

    const std::string& name = objectHit.name;
    if (name == "PinkCorn") {
        platform::logLine("a");
        softHaptic();
        // Undoes the hiding above, so the kernel stays in view at scale 1.3 until PinkStep hides
        // it 0.1 s later.
        objectHit.need<platform::MeshRenderer>().setEnabled(true);
        objectHit.transform().setLocalScale(kPinkSwell);
        later(objectHit, hit, &RaycastCorn::PinkStep);
        CheckCompleted();
    } else if (name == "GreenCorn") {
        softHaptic();
        platform::logLine("a");
        later(objectHit, hit, &RaycastCorn::GreenStep);
        CheckCompleted();
    } else if (name == "RedCorn") {
        softHaptic();
        later(objectHit, hit, &RaycastCorn::RedStep);
        platform::logLine("1");
        CheckCompleted();
    } else if (MetalKind metal = metalKind(name); metal.index) {
        softHaptic();
        // HitMetal1 lowers the count itself, which is why this branch has no CheckCompleted call.
        HitMetal1(objectHit, hit, *metal.index, *metal.effects);
    } else if (name == "LightYellow") {
        softHaptic();
        later(objectHit, hit, &RaycastCorn::LightYellowStep);
        CheckCompleted();
    }
}

// Pairs each metal name with its own index and effect list, so the four kinds alternate
// independently. An empty result tells onFrame that the name is no metal kind.
RaycastCorn::MetalKind RaycastCorn::metalKind(const std::string& name) {
    if (name == "Metal1Corn") return {&bulbMatel1CornIndex, &bulbMatel1Corn};
    if (name == "Metal2Corn") return {&bulbMatel2CornIndex, &bulbMatel2Corn};
    if (name == "Metal3Corn") return {&bulbMatel3CornIndex, &bulbMatel3Corn};
    if (name == "Metal4Corn") return {&bulbMatel4CornIndex, &bulbMatel4Corn};
    return {};
}

void RaycastCorn::HitMetal1(SceneObject& objectHit, const RaycastHit& hit, int& index,
                            List<Handle<SceneObject>>& metalGO) {
    // The index and the array are fields of this picker, which outlives its timers.
    platform::DelayedTimer::after(kEffectDelay, *this,
                                  [this, kernel = objectHit.handle(), hit, &index, &metalGO] {
                                      AlternatingStep(*kernel, hit, index, metalGO);
                                  });
    CheckCompleted();
}

void RaycastCorn::CheckCompleted() {
    platform::logLine("2");
    CornManager& manager = object().need<CornManager>();
    // The win needs a count of exactly zero, so it is raised on the step from 1 to 0 and not again
    // below that.
    --manager.totalClicable;
    platform::logLine("Clickable->" + std::to_string(manager.totalClicable));
    if (manager.totalClicable == 0) manager.ShowWinningPanel();
}

void RaycastCorn::later(SceneObject& objectHit, const RaycastHit& hit,
                        void (RaycastCorn::*step)(SceneObject&, const RaycastHit&)) {
    // The hit is captured by value because the caller's copy is a local of onFrame, gone by the
    // time the step runs. The kernel travels as a handle and must still exist then.
    platform::DelayedTimer::after(
        kEffectDelay, *this, [this, kernel = objectHit.handle(), hit, step] { (this->*step)(*kernel, hit); });
}

void RaycastCorn::PinkStep(SceneObject& kernel, const RaycastHit& hit) {
    hideRenderer(kernel);
    SceneObject& drop = platform::copy(*pinkWaterDrop);
    drop.transform().setPosition(hit.point);
    drop.transform().setRotation(facingAgainst(hit.normal));
    SceneObject& splash = platform::copy(*waterSplash);
    splash.transform().setPosition(hit.point + kSplashShift);
    splash.transform().setRotation(facingAgainst(hit.normal));
    RigidBody& body = drop.add<RigidBody>();
    body.constraints = platform::Constraints::FreezeRotation;
    // The push is relative to the drop, which has already been turned, so the -1000 acts along the
    // drop's own y axis.
    body.addRelativeForce(kDropPush);
    SoundManagerCorn& sounds = SoundManagerCorn::instance();
    sounds.PlayIndependentSound(sounds.drop);
}

void RaycastCorn::GreenStep(SceneObject& kernel, const RaycastHit& hit) {
    hideRenderer(kernel);
    // Drawn at random instead of in turn, so the same effect can come twice in a row.
    showEffect(drawn(AirCorn), hit);
    SoundManagerCorn& sounds = SoundManagerCorn::instance();
    sounds.PlayIndependentSound(sounds.air);
}

void RaycastCorn::RedStep(SceneObject& kernel, const RaycastHit& hit) {
    // Red kernels share the metal kinds' step but keep their own index and list.
    AlternatingStep(kernel, hit, blastCornIndex, blastCorn);
}

// Flips index between 0 and 1, so calls starting at 0 show effects[0], effects[1], then effects[0]
// again. The list needs two entries. Another index value or an empty template ends in the throw,
// with the kernel already hidden.
void RaycastCorn::AlternatingStep(SceneObject& kernel, const RaycastHit& hit, int& index,
                                  List<Handle<SceneObject>>& effects) {
    hideRenderer(kernel);
    SceneObject* effect = nullptr;
    if (index == 0) {
        effect = effects[0].get();
        index = 1;
    } else if (index == 1) {
        effect = effects[1].get();
        index = 0;
    }
    if (!effect) throw platform::MissingObject("no effect template");
    showEffect(*effect, hit);
    SoundManagerCorn& sounds = SoundManagerCorn::instance();
    sounds.PlayIndependentSound(sounds.blast);
}

void RaycastCorn::LightYellowStep(SceneObject& kernel, const RaycastHit& hit) {
    SceneObject& popcorn = platform::copy(drawn(popCorn));
    popcorn.transform().setPosition(hit.point);
    RigidBody& body = popcorn.need<RigidBody>();
    // A kinematic body does not respond to forces, so this is cleared before the push and the
    // spin.
    body.isKinematic = false;
    body.useGravity = true;
    body.addRelativeForce(kPopcornPush);
    body.addRelativeTorque({1, 1, static_cast<float>(platform::Random::range(300, 600))});
    // Destruction is scheduled 4 s ahead, so the copy can still be turned below.
    platform::destroy(popcorn, kPopcornLife);
    hideRenderer(kernel);
    popcorn.transform().setRotation(facingAgainst(hit.normal));
    SoundManagerCorn& sounds = SoundManagerCorn::instance();
    sounds.PlayIndependentSound(sounds.blast);
}

void RaycastCorn::describe(platform::Describe<RaycastCorn>& d) {
    d.field("popCorn", &RaycastCorn::popCorn)
        .field("pinkWaterDrop", &RaycastCorn::pinkWaterDrop)
        .field("waterSplash", &RaycastCorn::waterSplash)
        .field("AirCorn", &RaycastCorn::AirCorn)
        .field("blastCorn", &RaycastCorn::blastCorn)
        .field("bulbMatel1Corn", &RaycastCorn::bulbMatel1Corn)
        .field("bulbMatel2Corn", &RaycastCorn::bulbMatel2Corn)
        .field("bulbMatel3Corn", &RaycastCorn::bulbMatel3Corn)
        .field("bulbMatel4Corn", &RaycastCorn::bulbMatel4Corn);
}

} // namespace games
