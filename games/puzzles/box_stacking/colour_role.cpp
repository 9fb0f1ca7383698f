/*
 * Picks one level object by the stored number when the component is created, and changes level by
 * reloading the running scene instead of switching objects in place. `NextButtonFun` raises the
 * stored number before its reload, so the reloaded scene starts from the new value, while
 * `ReplayButtonFun` reloads with the number left alone.
 */
#include "games/puzzles/box_stacking/colour_role.h"

#include "platform/fields.h"
#include "platform/ui/image.h"
#include "shell/ads_handler.h"
#include "shell/level_keys.h"

namespace games {

namespace {

constexpr const char* kLevelKey = "MainNum";

} // namespace

void ColourRole::onCreate() {
    MainNum = shell::pickFromKey(kLevelKey, Levels.count(), "the box-stacking levels");
    for (auto& level : Levels)
        level->setActive(false);
    Levels[MainNum]->setActive(true);
    // `Hints` shares its index with `Levels`, so it needs an entry for each level.
    Hint->need<platform::Image>().sprite = Hints[MainNum];
}

void ColourRole::onStart() {
    // Shows the stored number itself, not `MainNum`, the index picked from it.
    uiTextLabel->text = "Level : " + std::to_string(platform::Store::getInt(kLevelKey));
}

void ColourRole::NextButtonFun() {
    if (shell::raiseKey(kLevelKey) % 2 == 0) shell::AdsHandler::Instance().ShowIntestitial();
    platform::loadScene(platform::activeScene().buildIndex());
}

void ColourRole::ReplayButtonFun() {
    platform::loadScene(platform::activeScene().buildIndex());
}

void ColourRole::HomeButtonFun() {}

void ColourRole::describe(platform::Describe<ColourRole>& d) {
    d.field("Hint", &ColourRole::Hint)
        .field("Levels", &ColourRole::Levels)
        .field("Hints", &ColourRole::Hints)
        .field("uiTextLabel", &ColourRole::uiTextLabel)
        .op("NextButtonFun", &ColourRole::NextButtonFun)
        .op("ReplayButtonFun", &ColourRole::ReplayButtonFun)
        .op("HomeButtonFun", &ColourRole::HomeButtonFun);
}

} // namespace games
