// Registers the grenade toy's component types by their scene names.
#pragma once

namespace games {

void registerGrenade();

} // namespace games
