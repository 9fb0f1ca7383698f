// The model surprise: tapped to smash, its pieces all at once (one-tap
// variant) or one part a tap (three-tap variant, drawn at creation).
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::Routine;
using platform::SceneObject;

class BreakAbleObjects : public platform::Component {
  public:
    Handle<SceneObject> Model; // not read
    Handle<SceneObject> MainCam;
    Handle<SceneObject> breaksound;
    Handle<SceneObject> BreakText;
    Handle<platform::ParticleSystem> parti;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Started by name.
    Routine EndFun();

    // 1: one tap smashes everything; 2: three taps, a part each.
    int variant() const { return tap; }
    int taps() const { return tapnum; }

    static void describe(platform::Describe<BreakAbleObjects>& d);

  private:
    void smash(SceneObject& model);

    int tap = 0;
    int tapnum = 0;
};

} // namespace games
