/*
 * Makes one add call per component type; another component class in this game needs its own line
 * here, under the exact string its scenes use.
 */
#include "games/breaking/chainsaw/register.h"

#include "games/breaking/chainsaw/cut_effect.h"
#include "games/breaking/chainsaw/knife.h"
#include "games/breaking/chainsaw/rotate_slice.h"
#include "games/breaking/chainsaw/slicing_scene_handler.h"

namespace games {

void registerChainsaw() {
    platform::registry().add<SlicingSceneHandler>("SlicingSceneHandler");
    platform::registry().add<Knife>("Knife");
    platform::registry().add<RotateSlice>("RotateSlice");
    platform::registry().add<CutEffect>("CutEffect");
}

} // namespace games
