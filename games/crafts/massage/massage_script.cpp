/*
 * Picks the points for one round and publishes their number through the static pointVal, which
 * hitBody needs for its win test.
 */
#include "games/crafts/massage/massage_script.h"

#include <string>
#include <utility>

#include "games/crafts/massage/massage_indicator.h"
#include "platform/fields.h"
#include "shell/level_keys.h"

namespace games {

using platform::Store;

namespace {

constexpr const char* kLevelKey = "MassageLevel";

} // namespace

int massageScript::pointVal = 0;

// Fewer than two points leaves the draw's pick past the list's end: one
// error line, and what was shown stays.
void massageScript::onStart() {
    int stored = Store::getInt(kLevelKey);
    level->text = "Level : " + std::to_string(stored != 0 ? stored : 1);

    int n = mylist.count();
    // Each step swaps entry i with itself or a later one, so entries already passed stay put.
    for (int i = 0; i < n; ++i)
        std::swap(mylist[i], mylist[platform::Random::range(i, n)]);
    // Lies in 1 to n - 1: with five points, 1 to 4, so two to five are shown.
    pointVal = platform::Random::range(1, n);
    // Runs downwards because erasing an entry shifts only those after it; the indexes still to
    // come stay valid.
    for (int index = pointVal; index >= 0; --index) {
        mylist[index]->setActive(true);
        mylist.erase(mylist.begin() + index);
    }
}

void massageScript::onFrame() {
    if (platform::Input::mouseUp(0)) indicatorDown(*ind);
}

void massageScript::next() {
    // Stored before the load, so that the new scene's onStart reads the raised level.
    shell::raiseKey(kLevelKey);
    platform::loadScene(platform::activeScene().buildIndex());
}

void massageScript::describe(platform::Describe<massageScript>& d) {
    d.field("ind", &massageScript::ind)
        .field("mylist", &massageScript::mylist)
        .field("level", &massageScript::level)
        .op("next", &massageScript::next);
}

} // namespace games
