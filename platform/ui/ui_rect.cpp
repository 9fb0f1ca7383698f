/*
 * Turns anchors, pivots and scales into screen rectangles. uiFrameOf() starts from canvasFrame()
 * and applies childFrame() once per level down to the object; the rectangle queries read the
 * resulting frame. For rectangles placed by local position, keepInStep() carries changes between
 * `position` and the transform and remembers the agreed values, by which pivotOffset() tells which
 * side has changed since.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_placement.h"

namespace platform {

namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

std::optional<UiFrame> uiFrameOf(const SceneObject& object) {
    Canvas* canvas = canvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const SceneObject*> chain;
    // Collected from the object upwards and walked in reverse, since a frame needs its parent's
    // first. The canvas's own object is left out, so asking for it yields the canvas frame itself.
    for (const SceneObject* o = &object; o != &canvas->object(); o = o->parent())
        chain.push_back(o);
    UiFrame frame = canvasFrame(*canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        frame = childFrame(frame, **it);
    return frame;
}

ScreenRect UiFrame::screen() const {
    Vec2 a = origin + mul(lo, pixelsPerUnit);
    Vec2 b = origin + mul(hi, pixelsPerUnit);
    // A negative scale swaps the corners, so they are sorted again.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

UiFrame canvasFrame(const Canvas& canvas) {
    float s = canvas.scaleFactor();
    Vec2 size = canvas.size();
    return {{0, 0}, {s, s}, {0, 0}, size, size * 0.5f};
}

Vec2 anchorPoint(const UiFrame& parent, const UiRect& rect) {
    Vec2 span = parent.hi - parent.lo;
    Vec2 aMin = parent.lo + mul(rect.anchorMin, span);
    Vec2 aMax = parent.lo + mul(rect.anchorMax, span);
    // In a parent spanning 0 to 1000, anchors 0.2 and 0.6 lie at 200 and 600; a pivot of 0.5 gives
    // 400.
    return aMin + mul(aMax - aMin, rect.pivot);
}

UiFrame childFrame(const UiFrame& parent, const SceneObject& child) {
    Vec2 span = parent.hi - parent.lo;
    Vec2 pivotAt, size, pivot{0.5f, 0.5f};
    if (const UiRect* r = child.get<UiRect>()) {
        Vec2 aMin = parent.lo + mul(r->anchorMin, span);
        Vec2 aMax = parent.lo + mul(r->anchorMax, span);
        pivot = r->pivot;
        // `size` is added to the anchored span: anchors 0 and 1 in a parent 1000 wide with a size
        // of -20 give 980, while equal anchors leave `size` alone.
        size = aMax - aMin + r->size;
        Vec2 anchor = anchorPoint(parent, *r);
        // Local positions count from childOrigin, so the anchor is made relative to it and the
        // result shifted back.
        pivotAt = r->byLocalPosition ? parent.childOrigin + r->pivotOffset(anchor - parent.childOrigin)
                                     : anchor + r->position;
    } else {
        // An object without a UiRect fills its parent and pivots at the centre.
        size = span;
        pivotAt = parent.lo + span * 0.5f;
    }
    Vec3 s = child.transform().localScale();
    UiFrame frame;
    // The pivot is placed with the parent's scale; the child's own scale affects its rectangle and
    // descendants, not where its pivot lies.
    frame.origin = parent.origin + mul(pivotAt, parent.pixelsPerUnit);
    frame.pixelsPerUnit = mul(parent.pixelsPerUnit, {s.x, s.y});
    frame.lo = mul(pivot, size) * -1.0f;
    frame.hi = mul(Vec2{1, 1} - pivot, size);
    return frame;
}

// Inverts the size rule of childFrame(): a width of 980 over an anchored span of 1000 stores -20.
// Under no canvas the span counts as 0.
void UiRect::setWidth(float width) {
    float span = 0;
    if (const SceneObject* parent = object().parent())
        if (auto frame = uiFrameOf(*parent)) span = (frame->hi.x - frame->lo.x) * (anchorMax.x - anchorMin.x);
    size.x = width - span;
}

// Answers where keepInStep() would put the pivot, without writing anything, so rectangles read
// between two steps already reflect a pending change.
Vec2 UiRect::pivotOffset(Vec2 anchor) const {
    if (!inStep_) return anchor + position;
    Vec2 local = xy(transform().localPosition());
    if (local != stepLocal_ || (position == stepPosition_ && anchor == stepAnchor_)) return local;
    return anchor + position;
}

void UiRect::keepInStep() {
    if (!byLocalPosition) return;
    const SceneObject* parent = object().parent();
    auto frame = parent ? uiFrameOf(*parent) : std::nullopt;
    if (!frame) return;
    Vec2 anchor = anchorPoint(*frame, *this) - frame->childOrigin;
    Vec3 local = transform().localPosition();
    // A transform moved since the last step wins, even if `position` changed too. With the anchor
    // at 100 and the transform now at 130, `position` becomes 30.
    if (inStep_ && xy(local) != stepLocal_) {
        position = xy(local) - anchor;
    } else if (!inStep_ || position != stepPosition_ || anchor != stepAnchor_) {
        // On the first step, or when `position` or the anchor changed (as when the parent is
        // resized), the transform follows and keeps its z.
        Vec2 at = anchor + position;
        if (at != xy(local)) transform().setLocalPosition({at.x, at.y, local.z});
    }
    inStep_ = true;
    // Read back after the write, so the next exact comparison is against what the transform itself
    // reports.
    stepLocal_ = xy(transform().localPosition());
    stepPosition_ = position;
    stepAnchor_ = anchor;
}

// Listed from its first enabling on; placed by local position, it is in step
// at once, so a tween begun in the same frame starts from where it is drawn.
void UiRect::onEnable() {
    Engine::current().service<UiPlacement>().track(*this);
    keepInStep();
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
    // The climb goes on to the root, so an object under nested canvases belongs to the outermost
    // one.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) outermost = c;
    return outermost;
}

std::optional<ScreenRect> uiScreenRect(const SceneObject& object) {
    auto frame = uiFrameOf(object);
    if (!frame) return std::nullopt;
    return frame->screen();
}

std::optional<Vec2> uiScreenCentre(const SceneObject& object) {
    auto r = uiScreenRect(object);
    if (!r) return std::nullopt;
    return r->centre();
}

Vec2 uiPixelsPerUnit(const SceneObject& object) {
    auto frame = uiFrameOf(object);
    return frame ? frame->pixelsPerUnit : Vec2{1, 1};
}

void UiRect::describe(Describe<UiRect>& d) {
    d.field("anchorMin", &UiRect::anchorMin);
    d.field("anchorMax", &UiRect::anchorMax);
    d.field("position", &UiRect::position);
    d.field("size", &UiRect::size);
    d.field("pivot", &UiRect::pivot);
    d.field("byLocalPosition", &UiRect::byLocalPosition);
}

} // namespace platform
