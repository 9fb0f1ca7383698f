// The flame path: the burning match's flame, whose particles report what
// they hit. A stick ("obj") catches fire and the whole figure burns through
// its charring stages, falls and wins; a "misile" piece flies off and a
// "bomb" piece blows up, each ending the level 2 s later. A caught piece is
// re-tagged "None" and no longer reacts.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace games {

class ForObjectActive : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> Fire;
    platform::Handle<platform::SceneObject> bombburn;
    platform::Handle<platform::SceneObject> BlastEffect;
    platform::Handle<platform::SceneObject> MisileParticle;
    platform::Handle<platform::SceneObject> stickoff;
    // The object that carries the controller, for the shown figure.
    platform::Handle<platform::SceneObject> Levels;
    platform::Mesh* Mesh2 = nullptr;
    platform::Mesh* Mesh3 = nullptr;
    platform::Mesh* Mesh4 = nullptr;
    platform::Mesh* BurnStick = nullptr;
    platform::Material* black = nullptr;
    platform::Material* wood = nullptr;

    void onParticleHit(platform::SceneObject& other) override;

    // Started by name, once for each stick that caught fire.
    platform::Routine ForRigidBody();
    platform::Routine co_ShowEndingScreen();

    static void describe(platform::Describe<ForObjectActive>& d);

  private:
    // A copy of an effect at the piece, raised by 0.5, turned up in 0.1 s and played.
    platform::SceneObject& effectAt(platform::SceneObject& effect, const platform::SceneObject& piece);
    void catchFire(platform::SceneObject& stick);
    void launch(platform::SceneObject& missile);
    void blowUp(platform::SceneObject& bomb);
    // The sticks of the shown figure: its children but the last.
    std::vector<platform::SceneObject*> sticks() const;
    void charSticks(platform::Mesh* mesh, platform::Material* first, platform::Material* second);
};

} // namespace games
