// The pink variant's falling drop: at its first contact with "Ground" it
// stops there and splats, blend shape 1 growing 10 a frame to 100, and its
// mesh collider takes the drop's shape at start and once the splat is done.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"
#include "platform/render/mesh.h"

namespace games {

class LiquidCorn : public platform::Component {
  public:
    void onStart() override;
    void onFrame() override;
    void onContactEnter(const platform::Contact& contact) override;

    // Copies the drop's current shape into a new mesh for its mesh collider.
    void BakeMesh();

    static void describe(platform::Describe<LiquidCorn>& d);

  private:
    platform::Routine Splat();
    bool isPlayBlend = false;
    int blendshapeValue = 0;
    // The baked meshes; the collider shows the last one.
    std::vector<std::unique_ptr<platform::Mesh>> baked_;
};

} // namespace games
