// The world's part of a frame: the main camera's view and every shape on an
// active object whose renderer is on.
#include <algorithm>

#include "app/window/draw_list.h"
#include "platform/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_object.h"

namespace app::window {

using namespace platform;

namespace {

// A texture's part of a look: its pixels when painted, else its colour.
void applyTexture(Look& look, const Texture* texture) {
    if (!texture) return;
    if (hasPixels(texture))
        look.texture = texture;
    else
        look.color = tint(look.color, texture->color);
}

// An empty slot gets the default look: white, lit and solid. The colour has to be set before
// applyTexture, which multiplies an unpainted texture's colour into it. Only the exact shader name
// "transparent" makes a look blended, and only "unlit" turns lighting off here.
Look lookOf(const Material* m) {
    Look look;
    if (!m) return look;
    look.color = m->color;
    look.lit = m->shader != "unlit";
    look.blended = m->shader == "transparent";
    look.offset = m->mainTextureOffset;
    look.scale = m->mainTextureScale;
    applyTexture(look, m->mainTexture);
    return look;
}

// Turns the renderers of one object after another into items of the shared list, measuring
// distances from the camera position in `eye`.
struct Collector {
    DrawList& list;
    Vec3 eye;

    float distanceTo(Vec3 p) const { return distance(eye, p); }

    // The look alone picks the list, so its `blended` flag must be final before an item is added.
    void add(WorldItem item) { (item.look.blended ? list.blended : list.solid).push_back(std::move(item)); }

    // Fills in what all renderers share; the caller still has to set the shape and the distance.
    WorldItem itemFor(const Renderer& r, Look look) const {
        WorldItem item;
        item.world = r.transform().localToWorld();
        item.look = look;
        item.sortingOrder = r.sortingOrder;
        item.objectPath = r.object().path();
        return item;
    }

    void mesh(const Renderer& r, const Mesh* mesh, const std::vector<Vec3>& blended) {
        if (!mesh || mesh->indices.empty()) return;
        const List<Material*>& slots = r.sharedMaterials();
        int parts = mesh->partCount();
        // With 2 parts and 3 slots there are 3 items, drawing parts 0, 1 and 1. With 3 parts and 1
        // slot, parts 1 and 2 get the default look.
        int items = std::max(parts, slots.count());
        // Taken from the moved vertices when there are some, so the distance follows the deformed
        // shape. All items of one mesh share this centre and so tie on distance, and the stable
        // sort in collectWorld then keeps blended ones in slot order, with the extra slots over
        // the last part.
        Vec3 centre = boundsOf(blended.empty() ? mesh->vertices : blended).center;
        for (int i = 0; i < items; ++i) {
            WorldItem item = itemFor(r, lookOf(i < slots.count() ? slots[i] : nullptr));
            item.distance = distanceTo(item.world.transformPoint(centre));
            item.shape = MeshItem{mesh, blended, std::min(i, parts - 1)};
            add(std::move(item));
        }
    }

    void sprite(const SpriteRenderer& r) {
        if (!r.sprite) return;
        Look look = lookOf(r.sharedMaterial());
        look.lit = false;
        look.blended = true; // sprites have soft edges and are drawn in their sorting order
        look.color = tint(look.color, r.color);
        // A sprite shows its own texture, so the painted one that lookOf may have taken from the
        // material is dropped; the material's colour stays as a tint.
        look.texture = nullptr;
        const Sprite& s = *r.sprite;
        SpriteItem shape;
        Bounds b = r.localBounds();
        shape.lo = {b.min().x, b.min().y};
        shape.hi = {b.max().x, b.max().y};
        if (hasPixels(s.texture)) {
            look.texture = s.texture;
            spriteArea(s, shape.uvLo, shape.uvHi);
        } else if (s.texture) {
            look.color = tint(look.color, s.texture->color);
        }
        // Mirroring swaps only the texture range; the rectangle stays where it is.
        if (r.flipX) std::swap(shape.uvLo.x, shape.uvHi.x);
        if (r.flipY) std::swap(shape.uvLo.y, shape.uvHi.y);
        if (!r.outline.empty()) {
            // Fewer than three corners enclose no area, so the sprite is left out altogether.
            if (r.outline.size() < 3) return;
            shape.outline.assign(r.outline.begin(), r.outline.end());
            for (Vec2 p : shape.outline)
                shape.outlineUv.push_back(r.textureCoordAt(p));
        }
        WorldItem item = itemFor(r, look);
        item.distance = distanceTo(item.world.translation());
        item.shape = shape;
        add(std::move(item));
    }

    void line(const LineRenderer& r) {
        if (r.positionCount() < 2) return;
        Look look = lookOf(r.sharedMaterial());
        look.lit = false;
        look.texture = nullptr;
        look.color = tint(look.color, r.color);
        // A solid material still blends when the combined alpha falls below 1: a material alpha of
        // 1 times a line alpha of 0.5 gives 0.5.
        look.blended = look.blended || look.color.a < 1;
        LineItem shape;
        shape.width = r.width;
        Mat4 toWorld = r.transform().localToWorld();
        Vec3 sum;
        for (const Vec3& p : r.positions) {
            shape.points.push_back(r.useWorldSpace ? p : toWorld.transformPoint(p));
            sum += shape.points.back();
        }
        WorldItem item = itemFor(r, look);
        // The points are already in world space, so the object's matrix set by itemFor is
        // replaced; keeping it would invite moving them twice.
        item.world = Mat4{};
        // Measured to the average of the points; the early return above guarantees at least two,
        // so the division is sound.
        item.distance = distanceTo(sum / static_cast<float>(shape.points.size()));
        item.shape = std::move(shape);
        add(std::move(item));
    }

    // Tinted by the material of the object's particle renderer, when it has one.
    void particles(const ParticleSystem& p) {
        if (p.particles().empty()) return;
        const auto* renderer = p.object().get<ParticleRenderer>();
        // A renderer that is switched off hides the particles, but an object without one still
        // shows them with the default look.
        if (renderer && !renderer->enabled()) return;
        // Built without itemFor, so the sorting order stays 0 and particles mix by distance with
        // other blended shapes of that order.
        WorldItem item;
        if (renderer) item.look = lookOf(renderer->sharedMaterial());
        item.look.lit = false;
        item.look.blended = true;
        item.look.texture = nullptr;
        item.distance = distanceTo(p.transform().position());
        item.objectPath = p.object().path();
        item.shape = ParticlesItem{&p.particles()};
        add(std::move(item));
    }

    void object(const SceneObject& o) {
        // Each enabled component is tested by itself, so one object can give several shapes.
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            const Component* comp = c.get();
            if (auto* r = dynamic_cast<const MeshRenderer*>(comp)) {
                const MeshFilter* filter = o.get<MeshFilter>();
                mesh(*r, filter ? filter->mesh : nullptr, {});
            } else if (auto* s = dynamic_cast<const SkinnedMeshRenderer*>(comp)) {
                // Without blend shapes an empty list is passed, and MeshItem then falls back to
                // the mesh's own vertices.
                mesh(*s, s->sharedMesh,
                     s->blendShapeCount() > 0 ? s->blendedVertices() : std::vector<Vec3>{});
            } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(comp)) {
                sprite(*sr);
            } else if (auto* lr = dynamic_cast<const LineRenderer*>(comp)) {
                line(*lr);
            } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp)) {
                particles(*ps);
            }
        }
    }
};

} // namespace

void collectWorld(const Engine& engine, DrawList& list) {
    const Camera* camera = Camera::main();
    // The list then keeps its black background and an empty view.
    if (!camera) return; // nothing shows the world
    const Transform& t = camera->transform();
    list.background = camera->backgroundColor;
    list.background.a = 1;
    list.view =
        View{camera->worldToCamera(), camera->projection(), t.position(), t.forward(), camera->orthographic};
    Collector collect{list, t.position()};
    engine.visitActive([&](SceneObject& o) {
        collect.object(o);
        return true;
    });
    // Far to near within each sorting order; equal ones keep scene order.
    std::stable_sort(list.blended.begin(), list.blended.end(), [](const WorldItem& a, const WorldItem& b) {
        // The sorting order outranks distance: a shape of order 0 at distance 5 is drawn before
        // one of order 1 at distance 20. Within one order, distance 9 comes before distance 3.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

} // namespace app::window
