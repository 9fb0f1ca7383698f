/*
 * Gives each component type of the game the string that scenes know it by, so that a scene's
 * component can be matched to its class.
 */
#include "games/crafts/marble_pattern/register.h"

#include "games/crafts/marble_pattern/pattern_7.h"
#include "games/crafts/marble_pattern/pattern_scripts.h"
#include "games/crafts/marble_pattern/scene_marble.h"
#include "games/crafts/marble_pattern/slot_board.h"

namespace games {

// Each string repeats its class name letter for letter, odd capitals and spellings included, as in
// "PAttern_3" and "Collsion_7"; a change here parts the class from scenes that use the name.
void registerMarblePattern() {
    platform::registry().add<PatternScript>("PatternScript");
    platform::registry().add<Pattern_2>("Pattern_2");
    platform::registry().add<PAttern_3>("PAttern_3");
    platform::registry().add<Pattern_4>("Pattern_4");
    platform::registry().add<PATTERN_5>("PATTERN_5");
    platform::registry().add<Pattern_6>("Pattern_6");
    platform::registry().add<Pattern_7>("Pattern_7");
    platform::registry().add<SceneMarble>("SceneMarble");
    platform::registry().add<CollisionBall>("CollisionBall");
    platform::registry().add<CollisionBall3>("CollisionBall3");
    platform::registry().add<Collision_4>("Collision_4");
    platform::registry().add<Collision_5>("Collision_5");
    platform::registry().add<Collsion_7>("Collsion_7");
}

} // namespace games
