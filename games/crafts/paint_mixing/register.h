// Registers the paint mixing toy's component types by their scene names.
#pragma once

namespace games {

void registerPaintMixing();

} // namespace games
