// Keeps renderers' own material copies alive while anything may still point
// at them: a copy lives while a renderer shows it, and otherwise until the
// next scene unload.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/render/material.h"

namespace platform {

class MaterialInstances {
  public:
    std::shared_ptr<Material> copyOf(const Material& original);
    // The copy behind a pointer; empty for a catalogue material.
    std::shared_ptr<Material> find(const Material* material) const;
    // Drops the copies no renderer shows.
    void sweep();
    std::size_t size() const { return copies_.size(); }

  private:
    std::unordered_map<const Material*, std::shared_ptr<Material>> copies_;
};

MaterialInstances& materialInstances();

// Sweeps the copies after each scene unload and when the engine ends.
class MaterialSweep : public Service {
  public:
    ~MaterialSweep() override { materialInstances().sweep(); }
    void onSceneUnloaded() override { materialInstances().sweep(); }
};

} // namespace platform
