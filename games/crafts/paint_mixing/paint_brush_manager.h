// The paint mixing toy: the hand pulls six stretchy paint blobs one after
// another out of their places and drops each into the base paint; after the
// sixth drop the scene loads itself again.
//
// A stage takes two taps on the hand (a collider whose object is named
// "hand"): the first moves the hand to the stage's spot, the second starts
// the pull, in which the hand rises while the blob stretches. Once the stretch
// is above 94 the hand carries the blob (now its child) to the drop point,
// lets it fall into the base paint, comes back, and "root", which now holds
// the blob, turns to the next stage's angle. The six stages differ only in
// their row of the stage table (paint_brush_manager.cpp).
#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class PaintBrushManager : public platform::Component {
  public:
    Handle<SceneObject> basepaint;
    List<platform::Material*> mat;
    Handle<SceneObject> parentblend;
    Handle<SceneObject> FirstBlend;
    Handle<SceneObject> secondBlend;
    Handle<SceneObject> thirdblend;
    Handle<SceneObject> fourthblend;
    Handle<SceneObject> fifthblend;
    Handle<SceneObject> sixthblend;
    Handle<SceneObject> cam;
    Handle<platform::AudioSource> sound;
    Handle<platform::AudioSource> muddysplashsound;

    void onCreate() override;
    void onFrame() override;

    // Read-only views of the private state: the six stage flags in order,
    // whether the next tap is a stage's first, and the pull's progress.
    std::array<bool, 6> stageFlags() const {
        return {isfirstrun, issecondrun, isthirdrun, isfourthrun, isfifthrun, issixth};
    }
    bool firstTapNext() const { return isfirst; }
    int pullProgress() const { return blendval; }

    static void describe(platform::Describe<PaintBrushManager>& d);

  private:
    // One row of the stage table.
    struct Stage {
        bool PaintBrushManager::*flag;
        Handle<SceneObject> PaintBrushManager::*blob;
        const char* pullRoutine;
        platform::Vec3 spot; // where the first tap sends the hand
        bool turns;          // stage 6 ends without turning "root"
        platform::Vec3 turn; // the angles "root" turns to
    };
    static const std::array<Stage, 6> stages;

    // The index of the stage whose flag is set; -1 after the sixth.
    int current() const;
    SceneObject& blob(int stage) const { return *(this->*stages[stage].blob); }
    void tap(int stage);
    Routine pull(int stage);

    // The pull routines of stages 1 to 6, started by name, and the reload.
    Routine wait() { return pull(0); }
    Routine waitsecond() { return pull(1); }
    Routine waitThird() { return pull(2); }
    Routine waitforth() { return pull(3); }
    Routine waitfifth() { return pull(4); }
    Routine waitsixth() { return pull(5); }
    Routine waitsome();

    // The carry and the tween callbacks that follow it, in order, for the
    // stage's row: to the drop point, the drop, the freeze and turn, the end
    // of the stage.
    void carry(int stage);
    void fallpaint(int stage);
    void undoparent(int stage);
    void rotateCamera(int stage);
    void setoldparent(int stage);
    // The hand has reached a stage's spot.
    void setbool();

    bool isfirst = true;
    bool isfirstrun = true;
    bool issecondrun = false;
    bool isthirdrun = false;
    bool isfourthrun = false;
    bool isfifthrun = false;
    bool issixth = false;
    int blendval = 0;
    Handle<SceneObject> tempobj;
    // Set when this pull's carry has begun: the pull's later weights no
    // longer reach `blendval`, so the carry starts once.
    bool carried = false;
};

} // namespace games
