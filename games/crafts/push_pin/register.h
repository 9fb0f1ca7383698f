// Registers the push-pin art game's component types by their scene names.
#pragma once

namespace games {

void registerPushPin();

} // namespace games
