// The release controllers of layouts 1 to 6. They differ only in their rules
// (board, pace, gravity, camera rise and ride); Pattern_4 slides the gates it
// holds as fields and logs "NOError" when the pointer's ray meets "Plane".
#pragma once

#include "games/crafts/marble_pattern/release_controller.h"

namespace games {

class PatternScript : public ReleaseController {
  public:
    PatternScript();
    static void describe(platform::Describe<PatternScript>& d);
};

class Pattern_2 : public ReleaseController {
  public:
    Pattern_2();
    static void describe(platform::Describe<Pattern_2>& d);
};

class PAttern_3 : public ReleaseController {
  public:
    PAttern_3();
    static void describe(platform::Describe<PAttern_3>& d);
};

class Pattern_4 : public ReleaseController {
  public:
    Handle<SceneObject> Right;
    Handle<SceneObject> left;

    Pattern_4();
    static void describe(platform::Describe<Pattern_4>& d);

  protected:
    void slideGates() override;
    void onPointerHit(SceneObject& hit) override;
};

class PATTERN_5 : public ReleaseController {
  public:
    PATTERN_5();
    static void describe(platform::Describe<PATTERN_5>& d);
};

class Pattern_6 : public ReleaseController {
  public:
    Pattern_6();
    static void describe(platform::Describe<Pattern_6>& d);
};

} // namespace games
