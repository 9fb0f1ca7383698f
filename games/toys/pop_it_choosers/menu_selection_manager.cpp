/*
 * Selection works through the store: a select button writes two keys and loads the hub, and
 * onCreate reads one of them to switch the activity roots. The other key tells camera_selection
 * which close-up to toggle. The close-up flags are held only in the component, so they start false
 * at each creation and are never read back from the store.
 */
#include "games/toys/pop_it_choosers/menu_selection_manager.h"

#include "platform/fields.h"

namespace games {

using platform::Store;

namespace {

constexpr const char* kHubScene = "3 activities";
constexpr const char* kActivityKey = "obj";
constexpr const char* kCameraKey = "camname";

void loadHub() {
    platform::loadSceneInBackground(kHubScene);
}

// The close-up camera on and the activity's own camera off, or back.
void toggleCloseUp(bool& check, SceneObject& root, SceneObject& camera) {
    // Flipped first, since both cameras follow the new value and so stay opposite: from false,
    // check becomes true, the close-up goes on and child 0 goes off. The root must therefore have
    // its own camera as its first child.
    check = !check;
    camera.setActive(check);
    root.child(0).setActive(!check);
}

} // namespace

// A stored text other than the three names matches no branch and leaves the roots as the scene set
// them.
void Menu_SelectionManager::onCreate() {
    std::string chosen = Store::getString(kActivityKey);
    if (chosen == "blue") {
        blue->setActive(true);
        yellow->setActive(false);
        red->setActive(false);
    }
    if (chosen == "red") {
        red->setActive(true);
        yellow->setActive(false);
        blue->setActive(false);
    }
    if (chosen == "yellow") {
        yellow->setActive(true);
        blue->setActive(false);
        red->setActive(false);
    }
    yellowcheck = false;
    bluecheck = false;
    redcheck = false;
}

// Resets the flags alone; the cameras are not switched here.
void Menu_SelectionManager::clearChecks() {
    bluecheck = redcheck = yellowcheck = false;
}

void Menu_SelectionManager::SelectBlueActivity(std::string) {
    clearChecks();
    Store::setString(kActivityKey, "blue");
    Store::setString(kCameraKey, "blue");
    loadHub();
}

void Menu_SelectionManager::SelectRedActivity(std::string) {
    clearChecks();
    Store::setString(kActivityKey, "red");
    platform::logLine("red");
    Store::setString(kCameraKey, "red");
    loadHub();
}

void Menu_SelectionManager::SelectYellowActivity(std::string) {
    Store::setString(kActivityKey, "yellow");
    clearChecks();
    Store::setString(kCameraKey, "yellow");
    loadHub();
}

// Leaves both keys as they are, so the activity chosen last is shown again.
void Menu_SelectionManager::Back_ToSelectionFun() {
    loadHub();
}

// The colour is read at each press, and each colour has its own flag, so two presses in a row
// bring back the activity's own camera.
void Menu_SelectionManager::camera_selection() {
    std::string named = Store::getString(kCameraKey);
    if (named == "blue") toggleCloseUp(bluecheck, *blue, *blue_cam);
    if (named == "red") toggleCloseUp(redcheck, *red, *red_cam);
    if (named == "yellow") toggleCloseUp(yellowcheck, *yellow, *yellow_cam);
}

bool Menu_SelectionManager::closeUp(const std::string& colour) const {
    if (colour == "blue") return bluecheck;
    if (colour == "red") return redcheck;
    if (colour == "yellow") return yellowcheck;
    return false;
}

void Menu_SelectionManager::describe(platform::Describe<Menu_SelectionManager>& d) {
    using M = Menu_SelectionManager;
    d.field("blue", &M::blue)
        .field("red", &M::red)
        .field("yellow", &M::yellow)
        .field("blue_cam", &M::blue_cam)
        .field("red_cam", &M::red_cam)
        .field("yellow_cam", &M::yellow_cam)
        .op("SelectBlueActivity", &M::SelectBlueActivity)
        .op("SelectRedActivity", &M::SelectRedActivity)
        .op("SelectYellowActivity", &M::SelectYellowActivity)
        .op("Back_ToSelectionFun", &M::Back_ToSelectionFun)
        .op("camera_selection", &M::camera_selection);
}

} // namespace games
