// The three-activities hub. It shows the activity named by "obj" ("blue",
// "red" or "yellow") from its creation; its select buttons write the chosen
// activity under "obj" and "camname" and load the hub again, and its camera
// button toggles the close-up camera of the activity named by "camname"
// against that activity's own camera, its root's child 0.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::SceneObject;

class Menu_SelectionManager : public platform::Component {
  public:
    // Scene settings: the roots of the three activities and their close-up cameras.
    Handle<SceneObject> blue, red, yellow;
    Handle<SceneObject> blue_cam, red_cam, yellow_cam;

    void onCreate() override;

    // Bound to the hub's buttons; the select operations' text argument has no effect.
    void SelectBlueActivity(std::string name);
    void SelectRedActivity(std::string name);
    void SelectYellowActivity(std::string name);
    void Back_ToSelectionFun();
    void camera_selection();

    // Whether the close-up camera of "blue", "red" or "yellow" is on; false for any other name.
    bool closeUp(const std::string& colour) const;

    static void describe(platform::Describe<Menu_SelectionManager>& d);

  private:
    void clearChecks();

    bool bluecheck = false;
    bool redcheck = false;
    bool yellowcheck = false;
};

} // namespace games
