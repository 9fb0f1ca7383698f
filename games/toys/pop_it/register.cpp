/*
 * Adds the ten pop-it toy classes to the platform registry, each under a string equal to its class
 * name.
 */
#include "games/toys/pop_it/register.h"

#include "games/toys/pop_it/pop_it_toys.h"

namespace games {

// The strings are the scene names, so renaming a class must leave its string as it is, lower-case
// ones included.
void registerPopIt() {
    platform::registry().add<FirstActivityManager>("FirstActivityManager");
    platform::registry().add<SecondActivityManager>("SecondActivityManager");
    platform::registry().add<ThirdActivityManager>("ThirdActivityManager");
    platform::registry().add<FourthActivityManager>("FourthActivityManager");
    platform::registry().add<AppleShapeManager>("AppleShapeManager");
    platform::registry().add<FlowerManager>("FlowerManager");
    platform::registry().add<FootShapeManager>("FootShapeManager");
    platform::registry().add<butterflymanager>("butterflymanager");
    platform::registry().add<handmanager>("handmanager");
    platform::registry().add<MickyMouseManager>("MickyMouseManager");
}

} // namespace games
