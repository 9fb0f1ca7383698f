/*
 * Passes each build to the wrapped source and, on the first null result, stores a message made of
 * the error lines traced during that build.
 */
#include "app/checked_scene_source.h"

namespace app {

std::unique_ptr<platform::Scene> CheckedSceneSource::build(int buildIndex) {
    platform::Trace& trace = platform::Engine::current().trace();
    bool kept = trace.keepsLines();
    trace.keepLines(true); // the loader's lines about this build, even when the trace keeps none
    std::size_t before = trace.lines().size();
    auto scene = inner_->build(buildIndex);
    // A later failure leaves the first message in place.
    if (!scene && !fault_) {
        std::string message = "scene \"" + inner_->sceneName(buildIndex) + "\" could not be loaded";
        for (std::size_t i = before; i < trace.lines().size(); ++i)
            if (trace.lines()[i].kind == "error") message += "\n  " + trace.lines()[i].text;
        fault_ = std::move(message);
    }
    trace.keepLines(kept);
    return scene;
}

} // namespace app
