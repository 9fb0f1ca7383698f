// Registers the knife slicing game's component types by their scene names.
#pragma once

namespace games {

void registerKnifeSlicing();

} // namespace games
