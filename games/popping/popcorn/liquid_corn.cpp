/*
 * Waits for the ground, then plays a splat over several frames. onContactEnter starts the Splat
 * routine, which sets the flag that lets onFrame run the blend; the last step clears the flag and
 * bakes the collider again.
 */
#include "games/popping/popcorn/liquid_corn.h"

#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace games {

namespace {

constexpr int kSplatShape = 1;
constexpr int kSplatStep = 10;
constexpr int kSplatFull = 100;

} // namespace

void LiquidCorn::onStart() {
    BakeMesh();
}

void LiquidCorn::BakeMesh() {
    auto mesh = std::make_unique<platform::Mesh>();
    object().need<platform::SkinnedMeshRenderer>().bakeMesh(*mesh);
    object().need<platform::MeshCollider>().mesh = mesh.get();
    // The collider holds a raw pointer, so this list must keep the mesh alive; moving the
    // unique_ptr leaves the mesh's address unchanged.
    baked_.push_back(std::move(mesh));
}

void LiquidCorn::onContactEnter(const platform::Contact& contact) {
    const platform::SceneObject& other = contact.object();
    platform::logLine("Ground" + other.name);
    if (other.name != "Ground") return;
    startRoutine(Splat());
    if (auto* body = object().get<platform::RigidBody>()) platform::destroy(*body);
}

platform::Routine LiquidCorn::Splat() {
    platform::logLine("2");
    co_await platform::seconds(0);
    isPlayBlend = true;
}

void LiquidCorn::onFrame() {
    if (!isPlayBlend) return;
    auto& skin = object().need<platform::SkinnedMeshRenderer>();
    skin.setBlendShapeWeight(kSplatShape, static_cast<float>(blendshapeValue));
    blendshapeValue += kSplatStep;
    // Ten frames in all: the weights run 0, 10 and so on to 90, and the tenth frame also sets 100
    // before baking.
    if (blendshapeValue < kSplatFull) return;
    isPlayBlend = false;
    skin.setBlendShapeWeight(kSplatShape, kSplatFull);
    BakeMesh();
}

void LiquidCorn::describe(platform::Describe<LiquidCorn>& d) {
    d.op("BakeMesh", &LiquidCorn::BakeMesh);
}

} // namespace games
