/*
 * Keeps scrolled content and scroll bars in agreement. The bar values decide the place:
 * placeContent() reads them each late frame and moves the content to match. A drag therefore
 * changes the bars first, then places the content at once.
 */
#include "platform/ui/scroll_view.h"

#include "platform/fields.h"
#include "platform/scene_object.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/ui_rect.h"

namespace platform {

namespace {

// How far the content reaches past the view along one axis, in pixels.
float overhang(float contentLength, float viewLength) {
    return contentLength > viewLength ? contentLength - viewLength : 0;
}

} // namespace

// Measures where the content is now and shifts it by the difference from where the bars put it; an
// axis without a bar gets no shift.
void ScrollView::placeContent() {
    SceneObject* c = content.get();
    UiRect* rect = c ? c->get<UiRect>() : nullptr;
    auto view = uiScreenRect(object());
    auto now = c ? uiScreenRect(*c) : std::nullopt;
    if (!rect || !view || !now) return;
    // `position` is in the parent's units, so the pixel shift is divided by the parent's scale,
    // not the content's own.
    Vec2 ppu = c->parent() ? uiPixelsPerUnit(*c->parent()) : Vec2{1, 1};
    Vec2 shift;
    if (ScrollBar* bar = verticalScrollBar.get()) {
        float range = overhang(now->size().y, view->size().y);
        // Content 1000 high in a view 400 high has a range of 600: at value 1 the tops meet, at 0
        // the content's top is 600 higher and the bottoms meet.
        float top = view->max.y + (1 - bar->value()) * range;
        shift.y = top - now->max.y;
        if (now->size().y > 0) bar->setSize(view->size().y / now->size().y);
    }
    if (ScrollBar* bar = horizontalScrollBar.get()) {
        float range = overhang(now->size().x, view->size().x);
        float left = view->min.x - bar->value() * range;
        shift.x = left - now->min.x;
        if (now->size().x > 0) bar->setSize(view->size().x / now->size().x);
    }
    if (ppu.x != 0) rect->position.x += shift.x / ppu.x;
    if (ppu.y != 0) rect->position.y += shift.y / ppu.y;
}

void ScrollView::onLateFrame() {
    placeContent();
}

// The content follows the finger; the scroll bars take the new place.
void ScrollView::uiPointerDrag(Vec2, Vec2 delta) {
    SceneObject* c = content.get();
    auto view = uiScreenRect(object());
    auto now = c ? uiScreenRect(*c) : std::nullopt;
    if (!view || !now) return;
    // Dragging up 60 pixels over a range of 600 lowers the value by 0.1, which raises the content
    // by 60. Without overhang there is no range to divide by.
    if (ScrollBar* bar = verticalScrollBar.get())
        if (float range = overhang(now->size().y, view->size().y); range > 0)
            bar->setValue(bar->value() - delta.y / range);
    if (ScrollBar* bar = horizontalScrollBar.get())
        if (float range = overhang(now->size().x, view->size().x); range > 0)
            bar->setValue(bar->value() - delta.x / range);
    placeContent();
}

void ScrollView::describe(Describe<ScrollView>& d) {
    d.field("interactable", &ScrollView::interactable);
    d.field("content", &ScrollView::content);
    d.field("horizontalScrollBar", &ScrollView::horizontalScrollBar);
    d.field("verticalScrollBar", &ScrollView::verticalScrollBar);
}

} // namespace platform
