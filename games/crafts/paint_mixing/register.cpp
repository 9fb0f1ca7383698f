/*
 * Adds one type, the toy's controller, to the platform's component registry.
 */
#include "games/crafts/paint_mixing/register.h"

#include "games/crafts/paint_mixing/paint_brush_manager.h"

namespace games {

void registerPaintMixing() {
    platform::registry().add<PaintBrushManager>("PaintBrushManager");
}

} // namespace games
