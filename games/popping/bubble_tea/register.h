// Registers the bubble-tea game's component types by their scene names.
#pragma once

namespace games {

void registerBubbleTea();

} // namespace games
