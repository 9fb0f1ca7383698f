// A view over a larger content rectangle. The content's place follows the
// scroll bars every frame (value 1: top or left end shown), and dragging the
// view moves the content and the scroll bars with it.
#pragma once

#include "platform/handle.h"
#include "platform/registry.h"
#include "platform/ui/ui_control.h"

namespace platform {

class ScrollBar;
class SceneObject;

class ScrollView : public UiControl {
  public:
    Handle<SceneObject> content;
    Handle<ScrollBar> horizontalScrollBar;
    Handle<ScrollBar> verticalScrollBar;

    void onLateFrame() override;
    void uiPointerDrag(Vec2 pixel, Vec2 delta) override;

    static void describe(Describe<ScrollView>& d);

  private:
    void placeContent();
};

} // namespace platform
