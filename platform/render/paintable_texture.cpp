/*
 * Paints spheres into a private copy of a texture and makes the object's renderer show it. paint()
 * finds the renderer and mesh through shapeOf(), drops spheres that miss the renderer's box, makes
 * the copy on the first hit, has show() put it on the material and hands the triangles to
 * stampSphere(). restore() recognises its own work by copy_ and shownOn_, so it has to run before
 * the copy is given away to the PaintableTextures service.
 */
#include "platform/render/paintable_texture.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/render/material.h"
#include "platform/render/paintable_model.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_stamp.h"
#include "platform/scene_object.h"
#include "platform/trace.h"

namespace platform {

namespace {

// A base of no pixels is copied at its size, up to this on a side.
constexpr int kLargestCopySide = 2048;
constexpr int kPlainCopySide = 256; // the copy of plain white

// The size limit holds only for a base without pixels: a flat 4096 by 512 base gives a 2048 by 512
// copy, and a side of 0 becomes 1.
std::shared_ptr<Texture> copyOf(const Texture* base) {
    auto copy = std::make_shared<Texture>();
    copy->name = (base ? base->name : std::string("white")) + " (painted)";
    if (base && base->hasPixels()) {
        copy->width = base->width;
        copy->height = base->height;
        copy->pixels = base->pixels;
        return copy;
    }
    copy->width = base ? std::clamp(base->width, 1, kLargestCopySide) : kPlainCopySide;
    copy->height = base ? std::clamp(base->height, 1, kLargestCopySide) : kPlainCopySide;
    Color fill = base ? base->color : Color::white();
    copy->pixels.assign(static_cast<std::size_t>(copy->width) * static_cast<std::size_t>(copy->height), fill);
    return copy;
}

// Clamping the centre to the box gives the box's nearest point. For a box from -1 to 1 on each
// axis and a centre at (3, 0, 0) that is (1, 0, 0), at squared distance 4, so a radius of 2 just
// reaches.
bool reaches(const Bounds& box, Vec3 centre, float radius) {
    Vec3 lo = box.min(), hi = box.max();
    Vec3 nearest{std::clamp(centre.x, lo.x, hi.x), std::clamp(centre.y, lo.y, hi.y),
                 std::clamp(centre.z, lo.z, hi.z)};
    return (nearest - centre).lengthSquared() <= radius * radius;
}

} // namespace

struct PaintableTexture::Shape {
    Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    std::vector<Vec3> blended; // a skinned mesh's vertices as they are drawn
};

bool PaintableTexture::shapeOf(Shape& out) {
    if (auto* r = object().get<MeshRenderer>()) {
        auto* filter = object().get<MeshFilter>();
        out.renderer = r;
        out.mesh = filter ? filter->mesh : nullptr;
    } else if (auto* skin = object().get<SkinnedMeshRenderer>()) {
        out.renderer = skin;
        out.mesh = skin->sharedMesh;
        // Left empty without blend shapes, which tells paint() to use the mesh's own vertices.
        if (out.mesh && !out.mesh->blendShapes.empty()) out.blended = skin->blendedVertices();
    }
    if (out.renderer && out.mesh) return true;
    if (!reported_)
        logError("PaintableTexture on " + object().path() + " has no mesh renderer with a mesh to paint");
    reported_ = true;
    return false;
}

void PaintableTexture::setTexture(Texture* base) {
    restore();
    // Moving the copy out leaves copy_ null, so the next paint copies the new base.
    if (copy_) Engine::current().service<PaintableTextures>().keep(std::move(copy_));
    base_ = base;
}

// The renderer's own first material shows the copy.
void PaintableTexture::show() {
    Shape shape;
    if (!shapeOf(shape)) return;
    Material* m = shape.renderer->material();
    if (m == shownOn_ && m->mainTexture == copy_.get()) return;
    // While the material stays the same the first record stands, even if other code has since
    // changed its texture.
    if (m != shownOn_) {
        shownOn_ = m;
        shownBefore_ = m->mainTexture;
    }
    m->mainTexture = copy_.get();
}

// The material that shows the copy goes back to what it showed before, if
// the renderer still has it there.
void PaintableTexture::restore() {
    if (!copy_ || !shownOn_) return;
    // The stored pointer is compared, not followed, so a material the renderer no longer lists is
    // never touched.
    if (auto* r = object().get<Renderer>())
        for (Material* m : r->sharedMaterials())
            if (m == shownOn_ && m->mainTexture == copy_.get()) m->mainTexture = shownBefore_;
    shownOn_ = nullptr;
    shownBefore_ = nullptr;
}

void PaintableTexture::paint(Vec3 centre, float radius, const PaintBlend& blend) {
    if (!PaintableModel::letsPaintReach(object())) return;
    Shape shape;
    // The negated test turns away a NaN radius along with zero and negative ones.
    if (!shapeOf(shape) || !(radius > 0)) return;
    // A sphere that misses the box causes neither a copy nor a material change.
    if (!reaches(shape.renderer->bounds(), centre, radius)) return;
    if (!copy_) {
        // Read before show(), which puts the copy itself in the material's main texture.
        const Material* current = shape.renderer->sharedMaterial();
        copy_ = copyOf(base_ ? base_ : current ? current->mainTexture : nullptr);
    }
    show();
    const Material& m = *shape.renderer->material();
    const std::vector<Vec3>& vertices = shape.blended.empty() ? shape.mesh->vertices : shape.blended;
    std::span<const unsigned> first = shape.mesh->parts.empty()
                                          ? std::span<const unsigned>(shape.mesh->indices)
                                          : shape.mesh->partIndices(0);
    stampSphere({vertices, first, transform().localToWorld(), m.mainTextureOffset, m.mainTextureScale},
                *copy_, centre, radius, blend);
}

void PaintableTexture::onEnable() {
    Engine::current().service<PaintableTextures>().add(*this);
}

void PaintableTexture::onDisable() {
    // Without the service there is no list to leave, so nothing is created just to remove from it.
    if (auto* list = Engine::current().findService<PaintableTextures>()) list->remove(*this);
}

void PaintableTexture::onDestroy() {
    restore();
    if (copy_) Engine::current().service<PaintableTextures>().keep(std::move(copy_));
}

void PaintableTexture::describe(Describe<PaintableTexture>& d) {
    d.field("group", &PaintableTexture::group).field("texture", &PaintableTexture::base_);
}

} // namespace platform
