// A stick's own burning, on the fire copy that is the stick's child 0: once
// started, the stick chars through its four meshes with the materials
// (black, wood), then drops as a falling body and raises the win 3 s later.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace games {

class MatchStickManager : public platform::Component {
  public:
    platform::Mesh* Mesh1 = nullptr;
    platform::Mesh* Mesh2 = nullptr;
    platform::Mesh* Mesh3 = nullptr;
    platform::Mesh* Mesh4 = nullptr;
    platform::Material* black = nullptr;
    platform::Material* wood = nullptr;

    void onStart() override;

    // Waits 0.9 s, then starts the burning on this manager. It may be hosted
    // by another component, and ends with that host; it reaches this manager
    // through a weak handle, so a manager gone meanwhile only ends it.
    platform::Routine co_Start();
    platform::Routine co_BurnStick();

    const std::vector<platform::Material*>& materials() const { return burnMaterials; }

    static void describe(platform::Describe<MatchStickManager>& d);

  private:
    std::vector<platform::Material*> burnMaterials;
};

} // namespace games
