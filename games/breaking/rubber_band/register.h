// Registers the rubber-band cutting game's component types by their scene names.
#pragma once

namespace games {

void registerRubberBand();

} // namespace games
