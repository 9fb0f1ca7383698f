/*
 * Keeps the material slots of a renderer and works out its world bounds. Reading through
 * material() or materials() goes through ownCopy, which swaps a slot's material for a copy
 * belonging to this renderer; the setters write the slots directly. Each of these changes ends in
 * keepSlotsAlive, which brings own_ and kept_ back in line with slots_. Scene loading and object
 * copying use the same setters, so they keep that rule too.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/render/material.h"
#include "platform/render/material_instances.h"
#include "platform/scene_object.h"

namespace platform {

namespace {
// Built once and handed out as const: ownCopy copies from it for an empty slot, so no renderer's
// changes reach it.
const Material& plainMaterial() {
    static const Material plain = [] {
        Material m;
        m.name = "Default";
        return m;
    }();
    return plain;
}

// The world box around a local box under a transform.
Bounds worldBox(const Bounds& local, const Mat4& toWorld) {
    // The bits of i choose the corner: i = 5 is binary 101 and gives hi.x, lo.y, hi.z. All eight
    // are needed because a rotation can make a different corner the outermost.
    Vec3 lo = local.min(), hi = local.max();
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            toWorld.transformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return boundsOf(corners);
}
} // namespace

Material* Renderer::ownCopy(std::size_t slot) {
    Material* current = slots_.at(slot);
    // A copy made earlier is returned as it is, so repeated calls give the same pointer and keep
    // the changes made to it.
    if (current && std::ranges::find(own_, current) != own_.end()) return current;
    auto copy = materialInstances().copyOf(current ? *current : plainMaterial());
    // The slot is written before keepSlotsAlive runs, which would otherwise drop the new entry
    // from own_ as one that no slot shows.
    slots_.at(slot) = copy.get();
    own_.push_back(copy.get());
    keepSlotsAlive();
    return copy.get();
}

Material* Renderer::material() {
    if (slots_.empty()) slots_.push_back(nullptr);
    return ownCopy(0);
}

List<Material*> Renderer::materials() {
    // Two slots that show the same shared material end up with two separate copies, since each
    // slot is looked at by itself.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        ownCopy(i);
    return slots_;
}

Material* Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.at(0);
}

void Renderer::setMaterial(Material* m) {
    if (slots_.empty())
        slots_.push_back(m);
    else
        slots_.at(0) = m;
    keepSlotsAlive();
}

void Renderer::setMaterials(const std::vector<Material*>& materials) {
    slots_.assign(materials.begin(), materials.end());
    keepSlotsAlive();
}

// Holds the copies that the slots show, and forgets own copies no slot shows.
void Renderer::keepSlotsAlive() {
    std::erase_if(own_, [&](Material* m) { return std::ranges::find(slots_, m) == slots_.end(); });
    kept_.clear();
    // Goes over slots_ and not own_, because a slot can also show a copy that another renderer
    // made.
    for (Material* m : slots_)
        if (auto copy = materialInstances().find(m)) kept_.push_back(std::move(copy));
}

Bounds Renderer::bounds() const {
    return worldBox(localBounds(), transform().localToWorld());
}

void Renderer::describe(Describe<Renderer>& d) {
    d.field("sortingLayerName", &Renderer::sortingLayerName).field("sortingOrder", &Renderer::sortingOrder);
    // Slot 0 alone, or every slot; copies take the slots with "materials".
    FieldInfo one;
    one.name = "material";
    one.load = [](Component& c, const Json& j, LoadContext& ctx) {
        Material* m = nullptr;
        FieldCodec<Material*>::load(m, j, ctx);
        static_cast<Renderer&>(c).setMaterial(m);
    };
    one.copy = [](const Component&, Component&, CopyContext&) {};
    FieldInfo all;
    all.name = "materials";
    all.load = [](Component& c, const Json& j, LoadContext& ctx) {
        List<Material*> list;
        FieldCodec<List<Material*>>::load(list, j, ctx);
        static_cast<Renderer&>(c).setMaterials(list);
    };
    // Only the slots cross over, not own_, so the target does not take the source's copies for its
    // own.
    all.copy = [](const Component& s, Component& dst, CopyContext&) {
        static_cast<Renderer&>(dst).setMaterials(static_cast<const Renderer&>(s).slots_);
    };
    d.info().fields.push_back(std::move(one));
    d.info().fields.push_back(std::move(all));
}

Bounds MeshRenderer::localBounds() const {
    auto* filter = object().get<MeshFilter>();
    // Without a filter or mesh the box has no size and sits at the object's origin.
    return filter && filter->mesh ? filter->mesh->bounds() : Bounds{{0, 0, 0}, {0, 0, 0}};
}

void MeshRenderer::describe(Describe<MeshRenderer>& d) {
    d.base<Renderer>();
}

} // namespace platform
