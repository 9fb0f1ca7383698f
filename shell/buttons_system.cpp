/*
 * Loads scenes for two registered operations; Replay reads the active scene's index when called,
 * so it names no scene.
 */
#include "shell/buttons_system.h"

namespace shell {

void ButtonsSystem::Replay() {
    platform::loadScene(platform::activeScene().buildIndex());
}

void ButtonsSystem::Home() {
    platform::loadScene("selectionscreen");
}

void ButtonsSystem::describe(platform::Describe<ButtonsSystem>& d) {
    d.op("Replay", &ButtonsSystem::Replay).op("Home", &ButtonsSystem::Home);
}

} // namespace shell
