/*
 * Enters the game's component types in the platform registry, each under a string equal to its
 * class name. The strings are plain text, so renaming a class does not change its key unless the
 * literal is edited as well.
 */
#include "games/breaking/rubber_band/register.h"

#include "games/breaking/rubber_band/attach_with_cutter.h"
#include "games/breaking/rubber_band/break_able_objects.h"
#include "games/breaking/rubber_band/for_bulb_change.h"
#include "games/breaking/rubber_band/for_masking.h"
#include "games/breaking/rubber_band/parts_breaking.h"
#include "games/breaking/rubber_band/rubber_band.h"

namespace games {

void registerRubberBand() {
    platform::registry().add<RubberBand>("RubberBand");
    platform::registry().add<AttachWithCutter>("AttachWithCutter");
    platform::registry().add<ForBulbChange>("ForBulbChange");
    platform::registry().add<BreakAbleObjects>("BreakAbleObjects");
    platform::registry().add<ForMasking>("ForMasking");
    platform::registry().add<PartsBreaking>("PartsBreaking");
}

} // namespace games
