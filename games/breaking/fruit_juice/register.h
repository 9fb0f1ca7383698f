// Registers the fruit-juice cutting game's component types by their scene names.
#pragma once

namespace games {

void registerFruitJuice();

} // namespace games
