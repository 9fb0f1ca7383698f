/*
 * Links the game's five component classes to their scene names. BubbleTea and WaterCreate depend
 * on each other's phase flags, so a working scene needs both names registered.
 */
#include "games/popping/bubble_tea/register.h"

#include "games/popping/bubble_tea/bubble_tea.h"
#include "games/popping/bubble_tea/glass_triggers.h"
#include "games/popping/bubble_tea/water_create.h"

namespace games {

void registerBubbleTea() {
    platform::registry().add<BubbleTea>("BubbleTea");
    platform::registry().add<WaterCreate>("WaterCreate");
    platform::registry().add<GrassTrigger>("GrassTrigger");
    platform::registry().add<ChangeLayerOnTrigger>("ChangeLayerOnTrigger");
    platform::registry().add<ParentChange>("ParentChange");
}

} // namespace games
