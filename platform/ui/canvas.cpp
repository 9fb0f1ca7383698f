/*
 * Derives a canvas's scale and size from the engine's screen size and the reference resolution.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/ui/ui_system.h"

namespace platform {

float Canvas::scaleFactor() const {
    Engine* engine = Engine::tryCurrent();
    // Also keeps the divisions below from meeting a zero reference axis.
    if (!engine || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    Vec2 screen = engine->screenSize();
    // A 1080 by 1920 reference on a 1080 by 2400 screen gives min(1, 1.25) = 1, so size() is 1080
    // by 2400.
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::size() const {
    Engine* engine = Engine::tryCurrent();
    Vec2 screen = engine ? engine->screenSize() : referenceResolution;
    float s = scaleFactor();
    return s > 0 ? screen / s : screen;
}

// The UI system takes part in the frame from the first enabled canvas on.
void Canvas::onEnable() {
    Engine::current().service<UiSystem>();
}

void Canvas::describe(Describe<Canvas>& d) {
    d.field("sortOrder", &Canvas::sortOrder);
    d.field("referenceResolution", &Canvas::referenceResolution);
}

} // namespace platform
