// Registers the nail art game's component types by their scene names.
#pragma once

namespace games {

void registerNailArt();

} // namespace games
