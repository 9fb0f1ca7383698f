// A texture that sphere painters paint into, on an object with a mesh
// renderer (and its mesh filter) or a skinned mesh renderer.
//
// Its first paint copies the base texture (when none is set, the main texture
// of the renderer's first material as it is then; with neither, plain white):
// the base's pixels, or its flat colour over its whole size. The renderer's
// own first material then shows the copy as its main texture, and goes on
// showing it after a material swap from the next paint on. Setting a base
// starts again: the material shows what it showed before the first paint, and
// the next paint copies the new base.
//
// Painting goes through the planar projection the window draws with, and
// the material's texture offset and scale, so a texel shows where it was
// painted. Only the triangles of the mesh's first part (the part the first
// material shows) are painted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/render/paint_blend.h"

namespace platform {

class Material;
class Texture;

class PaintableTexture : public Component {
  public:
    // Painters of this group paint here; those of another group do not.
    int group = 0;

    Texture* texture() const { return base_; }
    void setTexture(Texture* base);
    // The painted copy; null until the first paint.
    Texture* painted() const { return copy_.get(); }

    // Paints the texels whose surface point lies within the sphere. A
    // missing renderer or mesh paints nothing and writes one error line; an
    // object whose PaintableModel is switched off is not painted.
    void paint(Vec3 centre, float radius, const PaintBlend& blend);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(Describe<PaintableTexture>& d);

  private:
    struct Shape;
    bool shapeOf(Shape& out);
    void show();
    void restore();

    Texture* base_ = nullptr;
    std::shared_ptr<Texture> copy_;
    Material* shownOn_ = nullptr;    // the material the copy was put on
    Texture* shownBefore_ = nullptr; // what that material showed before
    bool reported_ = false;
};

// The paintable textures on active objects, enabled, in the order they were
// enabled. The copies of destroyed ones are kept until the scene unloads, as
// long as a material copy may still show them.
class PaintableTextures : public Service {
  public:
    void add(PaintableTexture& t) { list_.push_back(&t); }
    void remove(PaintableTexture& t) { std::erase(list_, &t); }
    const std::vector<PaintableTexture*>& all() const { return list_; }
    void keep(std::shared_ptr<Texture> copy) { kept_.push_back(std::move(copy)); }
    void onSceneUnloaded() override { kept_.clear(); }

  private:
    std::vector<PaintableTexture*> list_;
    std::vector<std::shared_ptr<Texture>> kept_;
};

} // namespace platform
