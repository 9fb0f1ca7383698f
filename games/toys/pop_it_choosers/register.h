// Registers the pop-it choosers' component types by their scene names.
#pragma once

namespace games {

void registerPopItChoosers();

} // namespace games
