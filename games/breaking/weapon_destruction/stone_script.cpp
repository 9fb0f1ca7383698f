/*
 * Two kinds of contact lead to the same break: entering the trigger of an object tagged MainObj,
 * or touching one tagged part. Both end in breakStructure, which plays the controller's smoke and
 * starts its BreakObjects routine by name.
 */
#include "games/breaking/weapon_destruction/stone_script.h"

#include "games/breaking/weapon_destruction/destruction_main.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"

namespace games {

void StoneScript::onEnterTrigger(platform::Collider& other) {
    if (other.object().compareTag("MainObj")) breakStructure();
}

void StoneScript::onContactEnter(const platform::Contact& contact) {
    if (contact.object().compareTag("part")) breakStructure();
}

// Keeps no state of its own, so several contacts in a row each play the smoke and ask for a break;
// the controller's stoneBreaking flag is what tells them apart.
void StoneScript::breakStructure() {
    DestructionMain& main = level->need<DestructionMain>();
    main.Smoke->play();
    main.startRoutine("BreakObjects");
}

void StoneScript::describe(platform::Describe<StoneScript>& d) {
    d.field("level", &StoneScript::level).field("MainCam", &StoneScript::MainCam);
}

} // namespace games
