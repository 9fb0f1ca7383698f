// Registers the brick game's component types by their scene names.
#pragma once

namespace games {

void registerBrickBlast();

} // namespace games
