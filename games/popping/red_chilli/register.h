// Registers the red-chilli conveyor's component types by their scene names.
#pragma once

namespace games {

void registerRedChilli();

} // namespace games
