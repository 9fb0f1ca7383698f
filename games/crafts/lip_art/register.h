// Registers the lip art game's component types by their scene names.
#pragma once

namespace games {

void registerLipArt();

} // namespace games
