// Registers the match-figure game's component types by their scene names.
#pragma once

namespace games {

void registerMatchFigure();

} // namespace games
