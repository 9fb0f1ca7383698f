// The root of a screen-space UI tree. Its children are laid out in canvas
// units against a reference resolution, scaled to the engine's screen size.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace platform {

class Canvas : public Component {
  public:
    // Canvases are drawn and hit-tested in rising sort order, then scene order.
    int sortOrder = 0;
    Vec2 referenceResolution{1080, 1920};

    // Screen pixels per canvas unit: the reference resolution fitted into the
    // screen (the smaller of the two axis ratios).
    float scaleFactor() const;
    // The canvas's own size in canvas units (the screen divided by the scale).
    Vec2 size() const;

    void onEnable() override;
    static void describe(Describe<Canvas>& d);
};

} // namespace platform
