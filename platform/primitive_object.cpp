/*
 * Builds a ready-made object by looking the requested type up in a constant table, which pairs
 * each name with a function that adds one class of collider. The same name becomes the object's
 * name and the key for its mesh, so a new row needs a name that Mesh::primitive knows as well as a
 * matching place in the enum.
 */
#include "platform/primitive_object.h"

#include <iterator>
#include <string>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/renderer.h"

namespace platform {

namespace {

template <class C> void addCollider(SceneObject& o) {
    o.add<C>();
}

struct Kind {
    const char* name;
    void (*collider)(SceneObject&);
};

// In the order of PrimitiveType.
constexpr Kind kKinds[] = {
    {"Sphere", addCollider<SphereCollider>},    {"Capsule", addCollider<CapsuleCollider>},
    {"Cylinder", addCollider<CapsuleCollider>}, {"Cube", addCollider<BoxCollider>},
    {"Plane", addCollider<MeshCollider>},       {"Quad", addCollider<MeshCollider>},
};

} // namespace

SceneObject& createPrimitive(PrimitiveType type, SceneObject* parent) {
    auto index = static_cast<std::size_t>(type);
    // A value cast from outside the enum, such as 6, or -1 which wraps to a huge index, is refused
    // before any object is created.
    if (index >= std::size(kKinds))
        throw MissingObject("no primitive of kind " + std::to_string(static_cast<int>(type)));
    const Kind& kind = kKinds[index];
    SceneObject& o = Engine::current().createObject(kind.name, parent);
    // The mesh first: the collider fits itself to it as it is added.
    o.add<MeshFilter>().mesh = Mesh::primitive(kind.name);
    o.add<MeshRenderer>();
    kind.collider(o);
    return o;
}

} // namespace platform
