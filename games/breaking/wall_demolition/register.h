// Registers the wall demolition game's component types by their scene names.
#pragma once

namespace games {

void registerWallDemolition();

} // namespace games
