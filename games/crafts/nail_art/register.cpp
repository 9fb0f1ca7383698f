/*
 * Ties four component types to the strings that name them in the platform registry; each string
 * equals its class name.
 */
#include "games/crafts/nail_art/register.h"

#include "games/crafts/nail_art/attach_with_cliper.h"
#include "games/crafts/nail_art/cliper_drag.h"
#include "games/crafts/nail_art/drag_knife.h"
#include "games/crafts/nail_art/nail_art.h"

namespace games {

void registerNailArt() {
    platform::registry().add<NailArt>("NailArt");
    platform::registry().add<CliperDrag>("CliperDrag");
    platform::registry().add<DragKnife>("DragKnife");
    platform::registry().add<AttachWithCliper>("AttachWithCliper");
}

} // namespace games
