// Registers the box-stacking puzzle's component types by their scene names.
#pragma once

namespace games {

void registerBoxStacking();

} // namespace games
