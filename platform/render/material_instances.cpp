/*
 * Holds a shared reference to each material copy, so that a plain pointer can be traced back to
 * its owner.
 */
#include "platform/render/material_instances.h"

namespace platform {

MaterialInstances& materialInstances() {
    static MaterialInstances instances;
    return instances;
}

std::shared_ptr<Material> MaterialInstances::copyOf(const Material& original) {
    auto copy = std::make_shared<Material>(original);
    copies_.emplace(copy.get(), copy);
    if (Engine* engine = Engine::tryCurrent()) engine->service<MaterialSweep>();
    return copy;
}

std::shared_ptr<Material> MaterialInstances::find(const Material* material) const {
    auto it = copies_.find(material);
    return it == copies_.end() ? nullptr : it->second;
}

void MaterialInstances::sweep() {
    // A count of 1 means the map's own reference is the last. A caller must hold the returned
    // pointer to keep a copy past the next sweep.
    std::erase_if(copies_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace platform
