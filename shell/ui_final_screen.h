// The end screen on the canvas "UiCanvas": it hears "ShowMyScreen" and
// "ShowLostScreen" on the scene's event bus and brings up the win or the
// loss panel, firing the panel's "Show" trigger. There is no latch: each
// raise shows its panel again.
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace shell {

class UIFinalScreen : public platform::Component {
  public:
    // Played by games that find "UiCanvas" when they win; never by this component.
    platform::Handle<platform::ParticleSystem> winParticle;
    platform::Handle<platform::SceneObject> FinalWinScreen;
    platform::Handle<platform::SceneObject> LossScreen;

    void onStart() override;
    void onDisable() override;

    platform::Routine ShowScreen();
    platform::Routine ShowLostScren();

    static void describe(platform::Describe<UIFinalScreen>& d);

  private:
    void ShowMyScreen();
    void ShowLostScreen();
};

} // namespace shell
