// Registers the pop-it toys' component types by their scene names.
#pragma once

namespace games {

void registerPopIt();

} // namespace games
