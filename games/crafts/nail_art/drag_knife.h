// Drags a brush, "Brush" (the colour brush) or "TextureBrush" (the pattern
// brush), and counts brushing: a frame counts when the brush stands strictly
// inside the box over the nail (x -1..1, y 0.5..2.9) and its transform has
// changed since the last counted frame. A counted frame adds 0.008 to the
// controller's `check` and plays the continuous haptic; 113 of them reach
// 0.9. The colour brush's animator runs in counted frames and stops in the
// other dragging frames; at a release the colour brush goes back to where it
// was picked up, the pattern brush stays.
#pragma once

#include "games/crafts/nail_art/nail_drag.h"
#include "platform/registry.h"

namespace games {

class DragKnife : public NailDrag {
  public:
    static void describe(platform::Describe<DragKnife>& d);

  protected:
    void released(platform::SceneObject& target) override;
    void afterMove() override;
};

} // namespace games
