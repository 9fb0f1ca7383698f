/*
 * Runs the toy as a chain of delayed steps. onStart picks the colour, DetatchPin starts nested
 * tweens, the pin's last one starts Explosion by name, and Explosion schedules SceneReload by
 * name. materialCounter is shared by the colouring, the smoke and the reload, and it outlives the
 * scene only through the stored "GrenadeC".
 */
#include "games/breaking/grenade/grenade_scene_handler.h"

#include <vector>

#include "games/breaking/grenade/find_grenade.h"
#include "games/breaking/grenade/shake.h"
#include "platform/fields.h"
#include "platform/key_value_store.h"
#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "shell/level_keys.h"

namespace games {

using platform::Material;
using platform::MeshRenderer;

namespace {

constexpr float kPinOutX = -5;
constexpr float kPinAwayX = -15;
constexpr platform::Vec3 kCapTurn{0, 0, 50};
constexpr float kCapAwayX = 20;
constexpr float kStepSeconds = 0.5f;
constexpr float kReleaseDelay = 0.15f;
constexpr float kReloadDelay = 3;

// The fragment whose colour goes into slot 2.
constexpr const char* kSecondSlotFragment = "1";

// Puts the material into one slot of the renderer's list and gives the list back.
void putInSlot(MeshRenderer& renderer, int slot, Material* material) {
    List<Material*> tempArr = renderer.sharedMaterials();
    // The slot must already be in the list, as nothing here grows it: slot 2 needs at least three
    // materials.
    tempArr[slot] = material;
    renderer.setMaterials(tempArr);
}

} // namespace

void GrenadeSceneHandler::onStart() {
    // The index has to be set first, since SwapMaterials and the smoke below both read it.
    materialCounter = shell::pickFromKey("GrenadeC", materials.count(), "materials");
    SwapMaterials();
    // Only the number of materials goes into the pick, so smoke needs at least as many entries, in
    // the same order.
    smoke[materialCounter]->setActive(true);
}

void GrenadeSceneHandler::SwapMaterials() {
    Material* colour = materials[materialCounter];
    putInSlot(body->need<MeshRenderer>(), 0, colour);
    // The fragment's name decides the slot, not its place in the list: "1" takes slot 2, any other
    // name slot 1.
    for (auto& fragment : fragObjects)
        putInSlot(fragment->need<MeshRenderer>(), fragment->name == kSecondSlotFragment ? 2 : 1, colour);
}

void GrenadeSceneHandler::DetatchPin() {
    if (pulled) return;
    // Raised before the first tween starts, so a second call during the half second of the slide
    // returns above.
    pulled = true;
    pin->need<platform::BoxCollider>().setEnabled(false);
    pinPullFx->play();
    // The callbacks run after this method has returned, so they capture a handle to the component
    // instead of this.
    auto self = handleAs<GrenadeSceneHandler>();
    // The pin takes 0.5 s to reach x -5. The cap's turn and the pin's second slide then start
    // together and end at about 1 s, when the explosion begins and the cap starts its own 0.5 s
    // slide away.
    platform::localMoveX(*pin, kPinOutX, kStepSeconds).onComplete([self] {
        SceneObject& capObject = *self->cap;
        platform::localRotateTo(capObject, kCapTurn, kStepSeconds).onComplete([self] {
            platform::localMoveX(*self->cap, kCapAwayX, kStepSeconds);
        });
        platform::localMoveX(*self->pin, kPinAwayX, kStepSeconds).onComplete([self] {
            self->startRoutine("Explosion");
        });
    });
}

Routine GrenadeSceneHandler::Explosion() {
    body->setActive(false);
    frag->setActive(true);
    explodeFx->play();
    // For 0.15 s the fragments stand where the body was, still kinematic, before the shake, the
    // particles and the fall begin together.
    co_await platform::seconds(kReleaseDelay);
    // This only sets a flag; Shake sees it in its own onFrame. The component must sit on the main
    // camera's object.
    mainCamera().object().need<Shake>().start = true;
    particleFx->play();
    for (auto& fragment : bombFragments)
        fragment->isKinematic = false;
    // Counted from the release of the fragments, so the reload comes 3.15 s after the body
    // vanished.
    callLater("SceneReload", kReloadDelay);
}

void GrenadeSceneHandler::SceneReload() {
    materialCounter = shell::nextInCycle(materialCounter, materials.count(), "materials");
    // Stored before the load, because the new scene's onStart reads this key for its colour. With
    // five materials, index 4 is followed by 0.
    platform::Store::setInt("GrenadeC", materialCounter);
    platform::loadScene(platform::activeScene().buildIndex());
}

void GrenadeSceneHandler::describe(platform::Describe<GrenadeSceneHandler>& d) {
    d.field("body", &GrenadeSceneHandler::body)
        .field("frag", &GrenadeSceneHandler::frag)
        .field("fragObjects", &GrenadeSceneHandler::fragObjects)
        .field("bombFragments", &GrenadeSceneHandler::bombFragments)
        .field("cap", &GrenadeSceneHandler::cap)
        .field("pin", &GrenadeSceneHandler::pin)
        .field("smoke", &GrenadeSceneHandler::smoke)
        .field("materials", &GrenadeSceneHandler::materials)
        .field("particleFx", &GrenadeSceneHandler::particleFx)
        .field("explodeFx", &GrenadeSceneHandler::explodeFx)
        .field("pinPullFx", &GrenadeSceneHandler::pinPullFx);
    d.op("DetatchPin", &GrenadeSceneHandler::DetatchPin)
        .op("SwapMaterials", &GrenadeSceneHandler::SwapMaterials)
        .op("SceneReload", &GrenadeSceneHandler::SceneReload);
    // The name must equal the string that DetatchPin gives to startRoutine.
    d.routine("Explosion", &GrenadeSceneHandler::Explosion);
}

} // namespace games
