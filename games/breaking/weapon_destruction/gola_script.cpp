/*
 * Turns a trigger contact with an object tagged MainObj into the win: the controller's flame and
 * smoke play, the struck root starts to fall with its parts, and the controller's CompleteActivity
 * routine is started by name. Objects with other tags are ignored.
 */
#include "games/breaking/weapon_destruction/gola_script.h"

#include "games/breaking/weapon_destruction/destruction_main.h"
#include "games/breaking/weapon_destruction/structure_bodies.h"
#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"

namespace games {

void GolaScript::onEnterTrigger(platform::Collider& other) {
    platform::SceneObject& hit = other.object();
    if (!hit.compareTag("MainObj")) return;
    platform::logLine("Triggered");
    DestructionMain& main = level->need<DestructionMain>();
    main.Flame->play();
    main.Smoke->play();
    // With its box off, the falling root can't be entered through this collider again, which would
    // start the win a second time.
    hit.need<platform::BoxCollider>().setEnabled(false);
    dropHierarchy(hit);
    main.startRoutine("CompleteActivity");
}

void GolaScript::describe(platform::Describe<GolaScript>& d) {
    d.field("level", &GolaScript::level);
}

} // namespace games
