/*
 * Keeps one opener for the whole process and asks it for a run's host, so the opener must be set
 * before openFrameHost is called.
 */
#include "app/window/frame_host.h"

#include "app/options.h"

namespace app {

namespace {
// Made on first use, so it exists however early the opener is set.
FrameHostOpener& opener() {
    static FrameHostOpener kept;
    return kept;
}
} // namespace

void setFrameHostOpener(FrameHostOpener o) {
    opener() = std::move(o);
}

std::unique_ptr<FrameHost> openFrameHost(const Options& options, platform::Engine& engine,
                                         std::string& whyNot) {
    whyNot.clear();
    if (options.headless) {
        whyNot = "--headless was given";
        return nullptr;
    }
    if (!opener()) {
        whyNot = "this build has no window";
        return nullptr;
    }
    std::unique_ptr<FrameHost> host = opener()(options, whyNot);
    if (host) engine.setScreenSize(host->screenSize());
    return host;
}

} // namespace app
