// Registers the press-balls toy's component type by its scene name.
#pragma once

namespace games {

void registerPressBalls();

} // namespace games
