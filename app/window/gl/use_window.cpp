#include "app/window/gl/use_window.h"

#include "app/window/gl/sdl_window.h"

namespace app::window {

void useWindow() {
    setFrameHostOpener([](const Options&, std::string& whyNot) -> std::unique_ptr<FrameHost> {
        return SdlWindow::open(whyNot);
    });
}

} // namespace app::window
