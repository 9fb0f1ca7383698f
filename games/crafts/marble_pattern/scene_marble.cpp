#include "games/crafts/marble_pattern/scene_marble.h"

#include "platform/fields.h"
#include "shell/level_keys.h"

namespace games {

namespace {

constexpr const char* kLayoutKey = "ScenePlayerMarble";
constexpr int kLayouts = 7;

} // namespace

void SceneMarble::onStart() {
    counterScene = platform::Store::getInt(kLayoutKey);
    // A store edited by hand may hold any number: outside the layouts it
    // starts the cycle again at the first.
    if (counterScene < 0 || counterScene >= kLayouts) counterScene = 0;
    Arr[counterScene]->setActive(true);
}

void SceneMarble::SceneReload() {
    counterScene = shell::nextInCycle(counterScene, kLayouts, "the layouts");
    platform::Store::setInt(kLayoutKey, counterScene);
    platform::loadScene(platform::activeScene().buildIndex());
}

void SceneMarble::describe(platform::Describe<SceneMarble>& d) {
    d.field("Arr", &SceneMarble::Arr)
        .field("counterScene", &SceneMarble::counterScene)
        .op("SceneReload", &SceneMarble::SceneReload);
}

} // namespace games
