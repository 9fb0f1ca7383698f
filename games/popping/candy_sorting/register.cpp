/*
 * Ties six component classes to the text names by which scenes refer to them. Each string equals
 * its class's identifier, but the two are independent: after renaming a class the string must stay
 * as it is, or scenes using the old name no longer match.
 */
#include "games/popping/candy_sorting/register.h"

#include "games/popping/candy_sorting/check_hip_stack.h"
#include "games/popping/candy_sorting/drag_3d_stack.h"
#include "games/popping/candy_sorting/dragable_object.h"
#include "games/popping/candy_sorting/nozel_dropper.h"
#include "games/popping/candy_sorting/set_to_ground_stack.h"
#include "games/popping/candy_sorting/stack_hip_main.h"

namespace games {

void registerCandySorting() {
    platform::registry().add<StackHipMain>("StackHipMain");
    platform::registry().add<NozelDropper>("NozelDropper");
    platform::registry().add<CheckHipStack>("CheckHipStack");
    platform::registry().add<SetToGroundStack>("SetToGroundStack");
    platform::registry().add<drag_3D_Stack>("drag_3D_Stack");
    platform::registry().add<DragableObject>("DragableObject");
}

} // namespace games
