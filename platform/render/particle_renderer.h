// Draws the live particles of the ParticleSystem on its object, tinted by its
// material: each particle shows its own colour times the material's colour.
// The material is set in the scene ("material") and swapped by code like any
// renderer's (setMaterial, or material() for this renderer's own copy);
// switching the renderer off hides the particles, which go on living. A
// particle system without one is drawn in its particles' own colours.
#pragma once

#include "platform/registry.h"
#include "platform/render/renderer.h"

namespace platform {

class ParticleRenderer : public Renderer {
  public:
    // The live particles' box in the object's own space; an empty box at its
    // origin when none lives (or the object has no particle system).
    Bounds localBounds() const override;
    static void describe(Describe<ParticleRenderer>& d);
};

} // namespace platform
