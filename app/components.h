// Registers every component type of the program: the engine layer's, the
// shell's and the games'.
#pragma once

namespace app {

void registerAllComponents();

} // namespace app
