/*
 * Ties the two chooser classes to the type names under which scenes refer to them, through the
 * platform's registry.
 */
#include "games/toys/pop_it_choosers/register.h"

#include "games/toys/pop_it_choosers/customization_manager.h"
#include "games/toys/pop_it_choosers/menu_selection_manager.h"

namespace games {

void registerPopItChoosers() {
    platform::registry().add<CustomizationManager>("CustomizationManager");
    platform::registry().add<Menu_SelectionManager>("Menu_SelectionManager");
}

} // namespace games
