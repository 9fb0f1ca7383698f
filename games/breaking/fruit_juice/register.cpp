/*
 * Enters the fruit-juice component types in the shared platform registry, each under a string
 * equal to its class name. Scenes know the types by these strings, so a class can be renamed in
 * code only if its string stays as it is.
 */
#include "games/breaking/fruit_juice/register.h"

#include "games/breaking/fruit_juice/blank_drag_3d.h"
#include "games/breaking/fruit_juice/catch_triggers.h"
#include "games/breaking/fruit_juice/cutting.h"
#include "games/breaking/fruit_juice/linecast_cutter.h"
#include "games/breaking/fruit_juice/look_mouse.h"
#include "games/breaking/fruit_juice/mouse_input_representation_behaviour.h"

namespace games {

void registerFruitJuice() {
    platform::registry().add<Cutting>("Cutting");
    platform::registry().add<LinecastCutter>("LinecastCutter");
    platform::registry().add<MouseInputRepresentationBehaviour>("MouseInputRepresentationBehaviour");
    platform::registry().add<LookMouse>("LookMouse");
    // The spelling is part of the scene name and has to match it letter for letter.
    platform::registry().add<PartsDestroye>("PartsDestroye");
    platform::registry().add<DropObjects>("DropObjects");
    platform::registry().add<BlankDrag3D>("BlankDrag3D");
}

} // namespace games
