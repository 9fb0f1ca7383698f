/*
 * Gives each stick its own copy of the fire as the figure starts, using the same range of children
 * as ForObjectActive::sticks.
 */
#include "games/popping/match_figure/create_fire_particles.h"

#include "platform/fields.h"

namespace games {

void CreateFireParticles::onStart() {
    platform::SceneObject& figure = object();
    // Written as i + 1 < count, so a figure with one child or none gets no fire.
    for (int i = 0; i + 1 < figure.childCount(); ++i) {
        platform::SceneObject& stick = figure.child(i);
        platform::SceneObject& fire = platform::copy(*fireParticle);
        fire.setParent(&stick, true);
        fire.transform().setLocalPosition({0, 0, -1});
    }
}

void CreateFireParticles::describe(platform::Describe<CreateFireParticles>& d) {
    d.field("fireParticle", &CreateFireParticles::fireParticle);
}

} // namespace games
