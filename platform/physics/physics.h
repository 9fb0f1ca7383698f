// Static queries and settings of the current engine's 3D physics world.
// Ray casts and overlaps hit trigger colliders too. An infinite distance is
// taken as 10,000 units.
#pragma once

#include <vector>

#include "platform/camera.h"
#include "platform/physics/physics_types.h"

namespace platform {

struct Physics {
    // The nearest hit along the ray within maxDistance, on the layers of layerMask.
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    // Whether anything is hit at all.
    static bool raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every hit (one per collider), nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);
    // Colliders touching or inside the sphere, in the order they joined the world.
    static std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask = kAllLayers);

    static Vec3 gravity();
    static void setGravity(Vec3 g);

    // A mask of the given layer numbers.
    static int layerMask(std::initializer_list<int> layers) {
        int m = 0;
        for (int l : layers)
            m |= layerBit(l);
        return m;
    }
};

} // namespace platform
