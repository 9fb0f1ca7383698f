/*
 * Keeps one handle per tracked rectangle, drops the expired ones before each pass, and steps those
 * placed by local position under the engine's guard.
 */
#include "platform/ui/ui_placement.h"

#include <algorithm>

#include "platform/ui/ui_rect.h"

namespace platform {

void UiPlacement::track(UiRect& rect) {
    // A rectangle enabled again is already listed and must not be stepped twice.
    for (auto& r : rects_)
        if (r.get() == &rect) return;
    rects_.push_back(rect.handleAs<UiRect>());
}

void UiPlacement::keepInStep() {
    std::erase_if(rects_, [](const Handle<UiRect>& r) { return !r; });
    for (auto& r : rects_)
        if (UiRect* rect = r.get(); rect && rect->byLocalPosition && !rect->destroyRequested())
            Engine::current().guard(rect, "keepInStep", [rect] { rect->keepInStep(); });
}

void UiPlacement::onSceneUnloaded() {
    std::erase_if(rects_, [](const Handle<UiRect>& r) { return !r; });
}

} // namespace platform
