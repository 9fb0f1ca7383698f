// Registers the popcorn cob game's component types by their scene names.
#pragma once

namespace games {

void registerPopcorn();

} // namespace games
