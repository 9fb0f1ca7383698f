// The release controller of layout 7: its own placements at start (camera,
// stars, hold hint, gates), its rig raised at count 9, gates that slide along
// Z, and a ride in three camera legs with a gravity change at the end of
// each of the first two.
#pragma once

#include "games/crafts/marble_pattern/release_controller.h"

namespace games {

class Pattern_7 : public ReleaseController {
  public:
    Handle<SceneObject> cam;
    Handle<SceneObject> Left;
    Handle<SceneObject> Right;
    Handle<SceneObject> Left1;
    Handle<SceneObject> Right1;

    Pattern_7();
    void onStart() override;
    static void describe(platform::Describe<Pattern_7>& d);

  protected:
    SceneObject& riser() override;
    void openGates() override;

  private:
    // Ends of the first and second camera legs.
    void Move1_Cam();
    void MoveCam2();
};

} // namespace games
