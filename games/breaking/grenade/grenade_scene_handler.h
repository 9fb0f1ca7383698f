// The grenade toy's controller. The grenade shows the colour that "GrenadeC"
// picks; pulling its pin (by PinDrag or SwipeDetector) slides the pin out and
// flips the cap off, then the grenade explodes: the body gives way to its
// fragments, which fall, the particles play and the camera shakes. Three
// seconds later the scene reloads in the next colour (0 to 4, then 0).
//
// A grenade is pulled once a scene: a second DetatchPin, from a second finger
// or a drag that goes on after a swipe, does nothing.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class GrenadeSceneHandler : public platform::Component {
  public:
    Handle<SceneObject> body; // slot 0 of its renderer takes the colour
    Handle<SceneObject> frag; // off until the explosion
    List<Handle<SceneObject>> fragObjects;
    List<Handle<platform::RigidBody>> bombFragments; // kinematic until the explosion
    Handle<SceneObject> cap;
    Handle<SceneObject> pin;
    List<Handle<SceneObject>> smoke;     // one a colour
    List<platform::Material*> materials; // one a colour
    Handle<platform::ParticleSystem> particleFx;
    Handle<platform::AudioSource> explodeFx;
    Handle<platform::AudioSource> pinPullFx;

    void onStart() override;

    // Starts the pull; PinDrag and SwipeDetector call it.
    void DetatchPin();
    // Started by name when the pin is out.
    Routine Explosion();
    // The colour into the body's slot 0 and each fragment's slot 1 (slot 2 on "1").
    void SwapMaterials();
    // Called by name 3 s after the explosion: the next colour, and the scene again.
    void SceneReload();

    int colour() const { return materialCounter; }
    bool pullStarted() const { return pulled; }

    static void describe(platform::Describe<GrenadeSceneHandler>& d);

  private:
    int materialCounter = 0;
    bool pulled = false;
};

} // namespace games
