/*
 * Ties each of the game's component types to the name string that stands for it in the registry.
 */
#include "games/crafts/pixel_roller/register.h"

#include "games/crafts/pixel_roller/camera_shake_controller.h"
#include "games/crafts/pixel_roller/create_animal.h"
#include "games/crafts/pixel_roller/cube_planer.h"
#include "games/crafts/pixel_roller/my_ui_hover_listener.h"
#include "games/crafts/pixel_roller/pixel_roller_manager.h"
#include "games/crafts/pixel_roller/ps_boundaries_orthographic.h"

namespace games {

// Each string is written out apart from the type, so renaming a class leaves its registered name
// as it was; a new component needs its own line here.
void registerPixelRoller() {
    platform::registry().add<PixelRollerManager>("PixelRollerManager");
    platform::registry().add<CreateAnimal>("CreateAnimal");
    platform::registry().add<CubePlaner>("CubePlaner");
    platform::registry().add<CameraShakeController>("CameraShakeController");
    platform::registry().add<MyUIHoverListener>("MyUIHoverListener");
    platform::registry().add<PSBoundariesOrthographic>("PSBoundariesOrthographic");
}

} // namespace games
