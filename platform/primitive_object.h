// Objects made in play from the built-in meshes: a new object named after
// its kind ("Sphere", "Cube", ...) with a MeshFilter holding the primitive
// mesh, a MeshRenderer in the plain material, and the collider that fits it:
// a sphere collider for the sphere, a box collider for the cube, a capsule
// collider for the capsule and the cylinder, a mesh collider for the plane
// and the quad. It stands at the origin of its parent (or of the world),
// unturned and of scale 1.
#pragma once

#include "platform/scene_object.h"

namespace platform {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Made in the active scene of the current engine, under `parent` when one is given.
SceneObject& createPrimitive(PrimitiveType type, SceneObject* parent = nullptr);

} // namespace platform
