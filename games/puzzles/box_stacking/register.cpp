/*
 * Adds the button, the level switcher and the nine level types to the platform's registry, each
 * under a string equal to its class name. The type and the string are given separately, so
 * renaming a class leaves its registered name unchanged until the string is edited too.
 */
#include "games/puzzles/box_stacking/register.h"

#include "games/puzzles/box_stacking/colour_role.h"
#include "games/puzzles/box_stacking/running_height_levels.h"
#include "games/puzzles/box_stacking/slot_table_level.h"
#include "games/puzzles/box_stacking/sprite_message_button.h"

namespace games {

void registerBoxStacking() {
    platform::registry().add<SpriteMessageButton>("SpriteMessageButton");
    platform::registry().add<ColourRole>("ColourRole");
    platform::registry().add<LevelOne>("LevelOne");
    platform::registry().add<LevelTwo>("LevelTwo");
    platform::registry().add<LevelThree>("LevelThree");
    platform::registry().add<LevelFour>("LevelFour");
    platform::registry().add<LevelFive>("LevelFive");
    platform::registry().add<LevelSix>("LevelSix");
    platform::registry().add<LevelSeven>("LevelSeven");
    platform::registry().add<LevelEight>("LevelEight");
    platform::registry().add<LevelNine>("LevelNine");
}

} // namespace games
