#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <vector>

#include "platform/fields.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace platform {

namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

std::optional<UiFrame> frameOf(const SceneObject& object) {
    Canvas* canvas = canvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o != &canvas->object(); o = o->parent())
        chain.push_back(o);
    UiFrame frame = canvasFrame(*canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        frame = childFrame(frame, **it);
    return frame;
}

} // namespace

ScreenRect UiFrame::screen() const {
    Vec2 a = origin + mul(lo, pixelsPerUnit);
    Vec2 b = origin + mul(hi, pixelsPerUnit);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

UiFrame canvasFrame(const Canvas& canvas) {
    float s = canvas.scaleFactor();
    return {{0, 0}, {s, s}, {0, 0}, canvas.size()};
}

UiFrame childFrame(const UiFrame& parent, const SceneObject& child) {
    Vec2 span = parent.hi - parent.lo;
    Vec2 pivotAt, size, pivot{0.5f, 0.5f};
    if (const UiRect* r = child.get<UiRect>()) {
        Vec2 aMin = parent.lo + mul(r->anchorMin, span);
        Vec2 aMax = parent.lo + mul(r->anchorMax, span);
        pivot = r->pivot;
        size = aMax - aMin + r->size;
        pivotAt = aMin + mul(aMax - aMin, pivot) + r->position;
    } else {
        size = span;
        pivotAt = parent.lo + span * 0.5f;
    }
    Vec3 s = child.transform().localScale();
    UiFrame frame;
    frame.origin = parent.origin + mul(pivotAt, parent.pixelsPerUnit);
    frame.pixelsPerUnit = mul(parent.pixelsPerUnit, {s.x, s.y});
    frame.lo = mul(pivot, size) * -1.0f;
    frame.hi = mul(Vec2{1, 1} - pivot, size);
    return frame;
}

void UiRect::setWidth(float width) {
    float span = 0;
    if (const SceneObject* parent = object().parent())
        if (auto frame = frameOf(*parent)) span = (frame->hi.x - frame->lo.x) * (anchorMax.x - anchorMin.x);
    size.x = width - span;
}

std::optional<ScreenRect> UiRect::screenRect() const {
    return uiScreenRect(object());
}

bool UiRect::contains(Vec2 pixel) const {
    auto r = screenRect();
    return r && r->contains(pixel);
}

Canvas* canvasOf(const SceneObject& object) {
    Canvas* outermost = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) outermost = c;
    return outermost;
}

std::optional<ScreenRect> uiScreenRect(const SceneObject& object) {
    auto frame = frameOf(object);
    if (!frame) return std::nullopt;
    return frame->screen();
}

std::optional<Vec2> uiScreenCentre(const SceneObject& object) {
    auto r = uiScreenRect(object);
    if (!r) return std::nullopt;
    return r->centre();
}

Vec2 uiPixelsPerUnit(const SceneObject& object) {
    auto frame = frameOf(object);
    return frame ? frame->pixelsPerUnit : Vec2{1, 1};
}

void UiRect::describe(Describe<UiRect>& d) {
    d.field("anchorMin", &UiRect::anchorMin);
    d.field("anchorMax", &UiRect::anchorMax);
    d.field("position", &UiRect::position);
    d.field("size", &UiRect::size);
    d.field("pivot", &UiRect::pivot);
}

} // namespace platform
