/*
 * Ties PressBalls to its type name in the platform's registry.
 */
#include "games/toys/press_balls/register.h"

#include "games/toys/press_balls/press_balls.h"

namespace games {

void registerPressBalls() {
    platform::registry().add<PressBalls>("PressBalls");
}

} // namespace games
