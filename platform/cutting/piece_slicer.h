// The piece slicer: one cut of a flat object along the straight line
// through two world points, taken in the object's own x-y axes.
//
// What is cut: each convex polygon of the object's own 2D colliders, and
// what its renderer shows (a sprite renderer's outline, or a flat mesh
// clipped triangle by triangle, without a cap). The parts left of the line
// (from its start towards its end, as seen in the world) stay on the
// object: its colliders and outline are reshaped, its mesh replaced by a
// mesh of its own. The parts right of it go to a new object under the same
// parent, with the same local placement (so the same world pose and scale),
// name, tag and layer, a renderer of the same kind with the same settings
// (a mesh renderer with a mesh filter of its mesh), one polygon collider a
// part, and nothing else: no body, no other component.
//
// Whether a side holds anything is judged on the colliders, or on what the
// renderer shows when the object has no 2D collider. When either side would
// hold no area (within a small tolerance: a miss, a line along an edge or
// through a corner only, a cut made again) nothing changes and there is no
// second side. A renderer left with nothing to show on one side is
// switched off there.
#pragma once

#include "platform/math.h"
#include "platform/scene_object.h"

namespace platform {

struct PieceSlice {
    SceneObject* firstSide = nullptr;  // the cut object, reshaped
    SceneObject* secondSide = nullptr; // the new object; null when nothing was cut
    explicit operator bool() const { return secondSide != nullptr; }
};

struct PieceSlicer {
    // Cuts `object`, which must be live in the current engine's scene.
    static PieceSlice cut(SceneObject& object, Vec2 lineStart, Vec2 lineEnd);
};

} // namespace platform
