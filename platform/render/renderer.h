// Renderers: what a scene object shows, with which materials. A renderer is
// switched on and off through Component::setEnabled.
//
// Material slots follow one rule: material() and materials() hand out this
// renderer's own copies, made on first access from the material in the slot,
// so changing them changes this renderer only; sharedMaterial() and
// sharedMaterials() hand out what is in the slots, and changing those changes
// every renderer that shows them. Setting a material puts it in the slot as
// it is. A copy of an object shows the same materials as its original; its
// first material() makes its own copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/registry.h"
#include "platform/render/mesh.h"

namespace platform {

class Material;

class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Slot 0 as this renderer's own copy (a plain white one when the slot is empty).
    Material* material();
    // Every slot as this renderer's own copy.
    List<Material*> materials();
    // Slot 0 as it is; null when there is none.
    Material* sharedMaterial() const;
    const List<Material*>& sharedMaterials() const { return slots_; }
    // Puts the material in slot 0 as it is (the slot is made when there is none).
    void setMaterial(Material* material);
    void setSharedMaterial(Material* material) { setMaterial(material); }
    // Replaces every slot.
    void setMaterials(const std::vector<Material*>& materials);
    void setSharedMaterials(const std::vector<Material*>& materials) { setMaterials(materials); }
    int materialCount() const { return slots_.count(); }

    // The shape's bounds in the object's own space, and the world box around them.
    virtual Bounds localBounds() const = 0;
    Bounds bounds() const;

    static void describe(Describe<Renderer>& d);

  private:
    void keepSlotsAlive();
    Material* ownCopy(std::size_t slot);

    List<Material*> slots_;
    std::vector<Material*> own_;                  // copies this renderer made, still in a slot
    std::vector<std::shared_ptr<Material>> kept_; // the copies its slots show
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
  public:
    Bounds localBounds() const override;
    static void describe(Describe<MeshRenderer>& d);
};

} // namespace platform
