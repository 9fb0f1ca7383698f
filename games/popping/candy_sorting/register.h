// Registers the candy sorting game's component types by their scene names.
#pragma once

namespace games {

void registerCandySorting();

} // namespace games
