/*
 * Bounds a particle renderer by the positions of its live particles, taken as points without their
 * size.
 */
#include "platform/render/particle_renderer.h"

#include <vector>

#include "platform/fields.h"
#include "platform/physics/particle_system.h"
#include "platform/scene_object.h"

namespace platform {

Bounds ParticleRenderer::localBounds() const {
    const auto* system = object().get<ParticleSystem>();
    if (!system) return boundsOf({});
    // Particle positions are in world space; each is moved into the object's space before boxing,
    // so the box follows the object's own axes.
    Mat4 toLocal = transform().worldToLocal();
    std::vector<Vec3> points;
    points.reserve(system->particles().size());
    for (const Particle& p : system->particles())
        points.push_back(toLocal.transformPoint(p.position));
    return boundsOf(points);
}

void ParticleRenderer::describe(Describe<ParticleRenderer>& d) {
    d.base<Renderer>();
}

} // namespace platform
