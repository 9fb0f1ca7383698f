// Registers the pair-matching game's component types by their scene names.
#pragma once

namespace games {

void registerPairMatching();

} // namespace games
