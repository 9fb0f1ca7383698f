// A view over a larger content rectangle (the view's own rectangle shows it).
// The content's place follows the scroll bars every frame: a vertical value
// of 1 shows the content's top end and 0 its bottom end; a horizontal value of
// 0 shows its left end and 1 its right end. Dragging the view moves the
// content and the scroll bars with it.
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
    bool followsDrag() const override { return true; }
    bool selectable() const override { return false; }
    void uiPointerDrag(Vec2 pixel, Vec2 delta) override;

    static void describe(Describe<ScrollView>& d);

  private:
    void placeContent();
};

} // namespace platform
