// Registers the vanishing puzzle's component types by their scene names.
#pragma once

namespace games {

void registerVanishingPuzzle();

} // namespace games
