// Registers the weapon destruction game's component types by their scene names.
#pragma once

namespace games {

void registerWeaponDestruction();

} // namespace games
