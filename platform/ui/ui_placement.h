// Keeps the UI rectangles placed by their local position in step with their
// transforms: before the UI's pointer handling in the input stage, and at the
// frame's end, after tweens and late per-frame steps, so that what is drawn
// and what game code reads agree. Every rectangle enabled is listed; those
// not placed by local position are passed over.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/handle.h"

namespace platform {

class UiRect;

class UiPlacement : public Service {
  public:
    void track(UiRect& rect);
    void keepInStep();

    void onInput() override { keepInStep(); }
    void onFrameEnd() override { keepInStep(); }
    void onSceneUnloaded() override;

  private:
    std::vector<Handle<UiRect>> rects_;
};

} // namespace platform
