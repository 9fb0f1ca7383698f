/*
 * Writes the object's text label once, at start, so this component does not show a later change of
 * the key.
 */
#include "shell/level_updater.h"

#include "platform/fields.h"

namespace shell {

void LevelUpdater::onStart() {
    levelText = object().need<platform::TextLabel>().handleAs<platform::TextLabel>();
    int level = platform::Store::getInt(prefabName);
    // Only 0 is replaced; a negative value is shown as stored.
    levelText->text = "Level : " + std::to_string(level != 0 ? level : 1);
}

void LevelUpdater::describe(platform::Describe<LevelUpdater>& d) {
    d.field("prefabName", &LevelUpdater::prefabName);
}

} // namespace shell
