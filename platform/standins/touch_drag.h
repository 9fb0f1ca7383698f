// Stand-in for the touch-drag library, switched on and off as scene objects.
//
// A `TouchDrag` component is the library's switch: while its object is on
// and it is enabled, drags of the primary finger are taken up; with every
// switch off, nothing drags. A `TouchDragTranslate` on an object moves that
// object with the finger while a switch is on and the translate component is
// enabled itself: the object keeps its distance from the camera and stays
// under the same part of the finger.
//
// Scene fields: TouchDrag "ignoreStartedOverUi" (true: a drag that begins
// over a UI element moves nothing); TouchDragTranslate "camera" (the object
// holding the camera that the finger looks through; the main camera when
// unset).
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace platform {

class TouchDrag : public Component {
  public:
    bool ignoreStartedOverUi = true;

    // The first switch that is on; null when none is.
    static TouchDrag* current();
    // How far the dragging finger moved this frame, in pixels; zero in the
    // frame of the press and when no finger drags.
    Vec2 screenDelta();

    void onFrame() override;
    void onDisable() override;

    static void describe(Describe<TouchDrag>& d);

  private:
    void refresh();
    long frame_ = -1;
    bool dragging_ = false;
    Vec2 delta_;
};

class TouchDragTranslate : public Component {
  public:
    Handle<Camera> camera;

    void onFrame() override;

    static void describe(Describe<TouchDragTranslate>& d);
};

} // namespace platform
