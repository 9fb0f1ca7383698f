/*
 * Calls useWindow first in builds with a window, then runs programMain.
 */
#include "app/program.h"
#ifdef MINIGAMES_HAS_WINDOW
#include "app/window/gl/use_window.h"
#endif

int main(int argc, char** argv) {
#ifdef MINIGAMES_HAS_WINDOW
    app::window::useWindow();
#endif
    return app::programMain(argc, argv);
}
