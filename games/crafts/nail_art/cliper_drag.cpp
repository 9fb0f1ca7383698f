/*
 * Supplies the release step of the shared drag: the target returns to `old_pos`, recorded at its
 * press.
 */
#include "games/crafts/nail_art/cliper_drag.h"

#include "platform/fields.h"
#include "platform/scene_object.h"

namespace games {

void CliperDrag::released(platform::SceneObject& target) {
    target.transform().setPosition(old_pos);
}

void CliperDrag::describe(platform::Describe<CliperDrag>& d) {
    d.field("level", &CliperDrag::level);
}

} // namespace games
