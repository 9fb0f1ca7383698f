/*
 * Assembles one frame's list: the world's shapes go in first, then the UI's, both into the same
 * fresh DrawList. The helpers here are shared by the two collectors, and the triangle count is
 * worked out on demand from the finished list.
 */
#include "app/window/draw_list.h"

namespace app::window {

using namespace platform;

Color tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool hasPixels(const Texture* t) {
    return t && t->hasPixels();
}

// Needs a texture with a size above zero: a rect at x 64, 64 wide, on a 256-pixel texture gives
// 0.25 to 0.5.
void spriteArea(const Sprite& s, Vec2& lo, Vec2& hi) {
    auto w = static_cast<float>(s.texture->width), h = static_cast<float>(s.texture->height);
    lo = {s.rect.x / w, s.rect.y / h};
    hi = {(s.rect.x + s.rect.width) / w, (s.rect.y + s.rect.height) / h};
}

// An outline of 5 corners counts as 3 triangles, a line of 4 points as 6.
int DrawList::triangleCount() const {
    int n = 0;
    for (const auto* items : {&solid, &blended})
        for (const WorldItem& item : *items) {
            if (auto* m = std::get_if<MeshItem>(&item.shape))
                n += static_cast<int>(m->mesh->partIndices(m->part).size() / 3);
            else if (auto* s = std::get_if<SpriteItem>(&item.shape))
                n += s->outline.empty() ? 2 : static_cast<int>(s->outline.size()) - 2;
            else if (auto* l = std::get_if<LineItem>(&item.shape))
                n += 2 * static_cast<int>(l->points.size() - 1);
            else if (auto* p = std::get_if<ParticlesItem>(&item.shape))
                n += 2 * static_cast<int>(p->particles->size());
        }
    return n + 2 * static_cast<int>(ui.size());
}

DrawList buildDrawList(const Engine& engine) {
    DrawList list;
    list.screen = engine.screenSize();
    collectWorld(engine, list);
    collectUi(engine, list);
    return list;
}

} // namespace app::window
