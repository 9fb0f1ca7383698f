#include "platform/ui/scroll_bar.h"

#include "platform/fields.h"
#include "platform/ui/ui_rect.h"

namespace platform {

// The handle moves with the pointer: the track's free length (the part the
// handle does not cover) spans the whole value range.
void ScrollBar::uiPointerDrag(Vec2, Vec2 delta) {
    auto rect = uiScreenRect(object());
    if (!rect) return;
    float track = vertical ? rect->size().y : rect->size().x;
    float free = track * (1 - size());
    if (free <= 0) return;
    setValue(value() + (vertical ? delta.y : delta.x) / free);
}

void ScrollBar::describe(Describe<ScrollBar>& d) {
    d.field("interactable", &ScrollBar::interactable);
    d.field("vertical", &ScrollBar::vertical);
    d.field("value", &ScrollBar::value_);
    d.field("size", &ScrollBar::size_);
}

} // namespace platform
