// Registers the pixel-animal roller game's component types by their scene names.
#pragma once

namespace games {

void registerPixelRoller();

} // namespace games
