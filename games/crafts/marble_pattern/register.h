// Registers the marble pattern game's component types by their scene names.
#pragma once

namespace games {

void registerMarblePattern();

} // namespace games
