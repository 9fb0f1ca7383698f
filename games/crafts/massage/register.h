// Registers the massage game's component types by their scene names.
#pragma once

namespace games {

void registerMassage();

} // namespace games
