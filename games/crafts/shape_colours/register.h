// Registers the shape colours game's component types by their scene names.
#pragma once

namespace games {

void registerShapeColours();

} // namespace games
