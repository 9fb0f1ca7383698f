// Gives the program its window: runs open one unless they are headless.
#pragma once

namespace app::window {

void useWindow();

} // namespace app::window
