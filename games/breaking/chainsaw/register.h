// Registers the chainsaw slicing game's component types by their scene names.
#pragma once

namespace games {

void registerChainsaw();

} // namespace games
