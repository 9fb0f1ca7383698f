// Registers the squeeze game's component types by their scene names.
#pragma once

namespace games {

void registerSqueeze();

} // namespace games
