// The nail art game's controller, in three stages: the clipper takes the
// pieces off the nail's tip (AttachWithCliper), the colour brush paints the
// nail in a colour drawn at creation, and after Next the texture brush paints
// the matching pattern over a fresh copy of the nail. A second Next wins.
//
// The drawn index picks the colour (`colours`) and the pattern (`Patrens`)
// and is the paint group of `Nail1`, so only the brush's painter of that
// group paints it. Brushing (DragKnife) raises `check`; at 0.9 Next shows.
// Key "NailArtLevel" is the level shown, 1 at the first play.
#pragma once

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace platform {
class Material;
class Texture;
} // namespace platform

namespace games {

class NailArt : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> Cliper;
    platform::Handle<platform::SceneObject> Brush;
    platform::Handle<platform::SceneObject> texturebrush;
    platform::Handle<platform::SceneObject> part;
    platform::Handle<platform::SceneObject> Nail1;
    platform::Handle<platform::SceneObject> Nail2;
    platform::Handle<platform::SceneObject> NextButton;
    platform::Handle<platform::SceneObject> paint;
    platform::Handle<platform::SceneObject> patren;
    platform::Handle<platform::SceneObject> filui;
    platform::Handle<platform::SceneObject> LevelText;
    platform::Handle<platform::ParticleSystem> Heart;
    platform::List<platform::Material*> colours;
    platform::List<platform::Texture*> Patrens;

    float check = 0;  // brushing progress of the stage
    int nailpart = 0; // pieces clipped
    int count = 0;    // the drawn colour, also the paint group
    int pt = 0;       // the pattern

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the in-game Next: the pattern stage, then the win.
    void NextButtonFun();
    // Bound to the end screen's Next: the next level.
    void NextButtonFunInUi();

    int next() const { return Next; }
    const platform::Material* colour() const { return chk; }

    static void describe(platform::Describe<NailArt>& d);

  private:
    void startPatternStage();

    platform::Material* chk = nullptr;
    int Next = 0;
    bool checkone = false;
    bool checktwo = false;
};

} // namespace games
