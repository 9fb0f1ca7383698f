// The rubber-band cutting game's controller: one layout of bands, surprise
// and stand shown by the "MoveNext" key, the level line from "RubberLevel",
// the surprise's follow-up once the last band is cut (by its tag), the bomb
// that loses, the balloon that bursts on its fourth hit, and the win.
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class RubberBand : public platform::Component {
  public:
    Handle<SceneObject> check; // not read
    Handle<SceneObject> cutter;
    Handle<SceneObject> Tool;
    Handle<SceneObject> DoneBt;
    Handle<SceneObject> DoneBt1;
    Handle<SceneObject> Parti;
    Handle<SceneObject> Wall;
    Handle<SceneObject> Floor;
    Handle<SceneObject> LevelText;
    Handle<SceneObject> cutcube1; // not read
    Handle<SceneObject> cutcube2; // not read
    Handle<SceneObject> bomb1;
    Handle<SceneObject> bomb2;
    Handle<SceneObject> Baloon;
    Handle<SceneObject> baloonpos;
    Handle<SceneObject> boxforBaloon;
    List<Handle<SceneObject>> RuberObjects;
    List<Handle<SceneObject>> SurpriseObjects;
    List<Handle<SceneObject>> DustLayers;
    List<Handle<SceneObject>> Boxes;
    List<platform::Material*> BG;
    List<platform::Material*> BaloonColours;
    Handle<platform::ParticleSystem> smk1;
    Handle<platform::ParticleSystem> smk2;
    Handle<platform::ParticleSystem> fire1;
    Handle<platform::ParticleSystem> fire2;
    Handle<platform::ParticleSystem> WaterParticle;
    Handle<platform::ParticleSystem> BallsParticle;
    int MainNum = 0;
    int BgMatNum = 0;
    int RuberCounts = 0;
    int RuberCuting = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the UI.
    void DoneButton();
    void DoneMove();
    void NextButton();

    // Started by name.
    Routine ForBombBlast();
    Routine ForBaloons();
    Routine EndFun();

    int baloonLevel() const { return BaloonLevel; }

    static void describe(platform::Describe<RubberBand>& d);

  private:
    void followUp(SceneObject& surprise);

    int BaloonLevel = 0;
    // Whether a layout was shown at creation; without one nothing follows up.
    bool layoutShown = false;
};

} // namespace games
