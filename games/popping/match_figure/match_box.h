// The match-figure game's controller: the level's figure by the level key,
// the laying of its sticks while the finger is held, the ready pause, the
// strike of the match, and the end screen's next-level button.
#pragma once

#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class MatchBox : public platform::Component {
  public:
    Handle<SceneObject> MainCam;
    Handle<SceneObject> Match;
    Handle<SceneObject> FireStick;
    Handle<SceneObject> gestureInput;
    List<Handle<SceneObject>> Levels;
    List<Handle<SceneObject>> LowOpactiy;
    List<Handle<SceneObject>> MatchesForGenrationStiks;
    List<platform::Texture*> MatchCovers;
    platform::Material* Cover = nullptr;
    Handle<platform::ParticleSystem> Fire;
    Handle<platform::TextLabel> uiTextMesh;
    Handle<SceneObject> tapAndHold;
    // The figure of this level, 0..8.
    int MainNum = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the end screen's next-level button.
    void NewLevel();

    // Started by name.
    Routine Mov();
    Routine CreateShape();
    Routine MatchOut();

    // Read-only views of the private state.
    int stickCount() const { return count; }
    int nextStick() const { return ChildNum; }
    bool laying() const { return PathControl; }
    bool readyToStrike() const { return ForBurn; }

    static void describe(platform::Describe<MatchBox>& d);

  private:
    SceneObject& figure() const { return *Levels[MainNum]; }

    int count = 0;
    int ChildNum = 0;
    bool PathControl = false;
    bool ForBurn = false;
};

} // namespace games
