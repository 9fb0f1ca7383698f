/*
 * Turns pointer input into popped bubbles and flips the toy when a face is used up. Each frame
 * casts its rays first, then tests the pop count once; a full count starts the turn, whose
 * completion calls Load_Scene to raise the faces again. hitinfo, the last popped bubble, links
 * these steps: its parent's tag tells which face was in front, so it has to survive until the turn
 * has ended.
 */
#include "games/toys/pop_it/pop_it_toy.h"

#include <algorithm>
#include <string>

#include "platform/camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Vec3;

namespace {

constexpr float kRayLength = 100;
constexpr int kBlendStep = 10;
constexpr int kSunk = 100;
constexpr float kTurnSeconds = 1;
constexpr Vec3 kSecondFaceFront{0, 180, 0};
constexpr Vec3 kFirstFaceFront{0, 1, 0};

// Index i of both faces raised: the bubble of the face in front poppable, its
// twin on the face behind locked.
void raisePair(SceneObject& behind, SceneObject& inFront) {
    behind.need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, 0);
    inFront.need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, 0);
    inFront.need<platform::BoxCollider>().setEnabled(true);
    behind.need<platform::BoxCollider>().setEnabled(false);
}

} // namespace

void PopItToy::onStart() {
    counter = 0;
    assign_val = 0;
    // Child 0 is the base and does not count: 19 children give 18 pops. The max keeps an empty
    // Layer from giving -1.
    if (kind_.pops == PopItKind::kCountedFace) total += std::max(0, Layer->childCount() - 1);
}

void PopItToy::onFrame() {
    using platform::Input;
    if (kind_.input == PopItKind::Input::HeldPointer) {
        if (Input::mouseHeld(0)) popAt(Input::mousePosition());
    } else {
        // Several touches can pop bubbles in the same frame before the count is tested, so with 18
        // pops needed the count may go from 17 to 19.
        for (int i = 0; i < Input::touchCount(); ++i) {
            platform::Vec2 at = Input::touch(i).position;
            popAt({at.x, at.y, 0});
        }
    }
    turnTest();
}

void PopItToy::popAt(Vec3 screenPoint) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    platform::RaycastHit hit;
    if (!platform::Physics::raycast(camera->screenPointToRay(screenPoint), hit, kRayLength,
                                    platform::kDefaultRaycastLayers))
        return;
    // Other objects hit by the ray are ignored, and since the ray gives one hit, they also shield
    // a bubble behind them.
    if (hit.object().compareTag(kind_.bubbleTag)) pop(hit);
}

void PopItToy::pop(const platform::RaycastHit& hit) {
    if (kind_.sound == PopItKind::Sound::Toy) platform::logLine("hit");
    shell::VibrationManager::Instance().SoftVibration();
    hitinfo = hit.object().handle();
    if (kind_.sound == PopItKind::Sound::Toy)
        sound->play();
    else
        hitinfo->need<platform::AudioSource>().play();
    counter = assign_val = assign_val + 1;
    // Switched off at once, not after the animation, or a pointer still held would pop the same
    // bubble again on the next frame.
    hit.collider->setEnabled(false);
    startRoutine(WaitForBlend(hit.transform().object().handle()));
}

Routine PopItToy::WaitForBlend(Handle<SceneObject> obj) {
    // A start of 0 sets the weights 0, 10 up to 90, and a start of 2 sets 2, 12 up to 92: ten
    // frames either way, with 100 itself not set.
    for (int weight = kind_.blendStart; weight < kSunk; weight += kBlendStep) {
        obj->need<platform::SkinnedMeshRenderer>().setBlendShapeWeight(0, static_cast<float>(weight));
        co_await platform::nextFrame();
    }
}

void PopItToy::turnTest() {
    // Tests for less than, not for equality, so an overshoot by several touches still turns the
    // toy.
    if (counter < facePops()) return;
    counter = assign_val = 0;
    if (lastFaceTag() == kind_.firstFaceTag) turnTo(kSecondFaceFront);
    if (lastFaceTag() == kind_.secondFaceTag) turnTo(kFirstFaceFront);
}

void PopItToy::turnTo(Vec3 euler) {
    platform::rotateTo(*rotate, euler, kTurnSeconds)
        .ease(platform::Ease::Linear)
        .onComplete([self = handleAs<PopItToy>()] {
            // The handle is tested because the toy may be gone by the time the turn ends.
            if (self) self->Load_Scene();
        });
}

std::string PopItToy::lastFaceTag() const {
    // No bubble popped since the last reset: a count reached with no pop
    // (a face without bubbles) or a second turn's end after the first reset.
    if (!hitinfo) return {};
    SceneObject* face = hitinfo->parent();
    if (!face) throw platform::MissingObject("the popped bubble " + hitinfo->name + " has no face");
    return face->tag;
}

void PopItToy::Load_Scene() {
    // Starts at 1 to pass over the base. Both faces are read with the same index, so Layer2 needs
    // at least as many children as Layer.
    for (int i = 1; i < Layer->childCount(); ++i) {
        platform::logLine(std::to_string(i));
        std::string face = lastFaceTag();
        if (face == kind_.firstFaceTag) {
            platform::logLine(hitinfo->name);
            // The face just popped is now behind, so a last pop on the first face makes Layer2 the
            // poppable one.
            raisePair(Layer->child(i), Layer2->child(i));
        }
        if (face == kind_.secondFaceTag) raisePair(Layer2->child(i), Layer->child(i));
    }
    // Cleared only after the loop, since lastFaceTag reads it on each pass.
    hitinfo = {};
}

} // namespace games
