// The UI's part of a frame: every canvas in its sort order, each element's
// images and labels in tree order (parents under their children), clipped to
// the scroll views they lie in.
#include <algorithm>
#include <cmath>

#include "app/window/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace app::window {

using namespace platform;

namespace {

// A button's picture darkens while it is held and fades while it cannot be pressed.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr int kLargestText = 400; // pixels

// With no clip so far, the rectangle itself becomes the clip. Rectangles that do not meet give an
// empty one, never a negative size: x ranges 0..100 and 150..200 first yield min 150 and max 100,
// then max is raised to 150.
std::optional<ScreenRect> intersect(const std::optional<ScreenRect>& clip, const ScreenRect& r) {
    if (!clip) return r;
    ScreenRect out{{std::max(clip->min.x, r.min.x), std::max(clip->min.y, r.min.y)},
                   {std::min(clip->max.x, r.max.x), std::min(clip->max.y, r.max.y)}};
    out.max = {std::max(out.max.x, out.min.x), std::max(out.max.y, out.min.y)};
    return out;
}

// Walks one canvas tree at a time and appends to the shared list. Nothing sorts the items
// afterwards, so the order of the calls is the drawing order.
struct UiCollector {
    DrawList& list;
    const SceneObject* pressed; // under the press being held, if any

    Color buttonTint(const SceneObject& o) const {
        const Button* button = o.get<Button>();
        if (!button || !button->enabled()) return Color::white();
        if (!button->interactable) return kDisabledTint;
        // The press may have landed on a child, such as the label on the button, so a pressed
        // descendant darkens the button's picture too.
        bool held = pressed && (pressed == &o || pressed->isDescendantOf(o));
        return held ? kPressedTint : Color::white();
    }

    void image(const SceneObject& o, const Image& img, const ScreenRect& rect,
               const std::optional<ScreenRect>& clip) {
        float fill = img.fillAmount();
        if (fill <= 0) return;
        UiImageItem item;
        item.rect = rect;
        item.color = tint(img.color, buttonTint(o));
        if (const Sprite* s = img.sprite; s && hasPixels(s->texture)) {
            item.texture = s->texture;
            spriteArea(*s, item.uvLo, item.uvHi);
        } else if (s && s->texture) {
            item.color = tint(item.color, s->texture->color);
        }
        // Filled from the left up to the fill amount.
        item.rect.max.x = rect.min.x + (rect.max.x - rect.min.x) * fill;
        // The texture is cut by the same fraction as the rectangle, so the picture is uncovered
        // rather than squeezed: at fill 0.25 a 200-pixel image is 50 pixels wide and shows the
        // first quarter of its texture range.
        item.uvHi.x = item.uvLo.x + (item.uvHi.x - item.uvLo.x) * fill;
        if (item.color.a <= 0) return;
        list.ui.push_back({item, clip, o.path()});
    }

    void label(const SceneObject& o, const TextLabel& label, const ScreenRect& rect, float pixelsPerUnit,
               const std::optional<ScreenRect>& clip) {
        UiTextItem item;
        item.text = label.shownText();
        item.pixelSize =
            std::min(kLargestText, static_cast<int>(std::lround(label.fontSize * pixelsPerUnit)));
        // A size that rounds to 0 pixels is dropped here; font size 30 at 1.5 pixels per unit
        // gives 45.
        if (item.text.empty() || item.pixelSize < 1 || label.color.a <= 0) return;
        item.rect = rect;
        item.color = label.color;
        item.alignment = label.alignment;
        list.ui.push_back({item, clip, o.path()});
    }

    void walk(const SceneObject& o, const UiFrame& frame, std::optional<ScreenRect> clip) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!o.activeInHierarchy() || o.destroyRequested()) return;
        ScreenRect rect = frame.screen();
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get()))
                image(o, *img, rect, clip);
            else if (auto* text = dynamic_cast<const TextLabel*>(c.get()))
                label(o, *text, rect, std::fabs(frame.pixelsPerUnit.y), clip);
        }
        // Narrowed only after the object's own images and labels were added, so a scroll view
        // clips its children but not itself. The clip is passed by value, so siblings of the
        // scroll view keep the wider one.
        if (const ScrollView* view = o.get<ScrollView>(); view && view->enabled())
            clip = intersect(clip, rect);
        for (const auto& child : o.children())
            walk(*child, childFrame(frame, *child), clip);
    }
};

} // namespace

void collectUi(const Engine& engine, DrawList& list) {
    std::vector<Canvas*> roots;
    for (Canvas* c : engine.findComponents<Canvas>())
        if (c->enabled() && canvasOf(c->object()) == c) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    const UiSystem* ui = engine.findService<UiSystem>();
    // Null unless mouse button 0 is down, and then no button is darkened.
    const SceneObject* pressed = ui && Input::mouseHeld(0) ? ui->pressedObject() : nullptr;
    UiCollector collect{list, pressed};
    for (const Canvas* c : roots)
        collect.walk(c->object(), canvasFrame(*c), std::nullopt);
}

} // namespace app::window
