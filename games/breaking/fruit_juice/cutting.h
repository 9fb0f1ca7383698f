// The fruit-juice cutting game's controller: one fruit layout by the key
// "level" (one past the last plays the first), a random hurdle, the layout's
// juice and particle colours; 20 moves a play; the win once every piece in
// play is caught after at least one cut, the loss when the moves run out
// first.
//
// The swipe, the catching triggers and the knife reach it through their
// `level` setting and read and write its public state.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class Cutting : public platform::Component {
  public:
    List<Handle<SceneObject>> levels;
    List<Handle<SceneObject>> hurdles;
    Handle<SceneObject> Juicelayer;
    List<platform::Material*> JuiceLayerMat;
    Handle<SceneObject> parti;
    Handle<SceneObject> splash;
    List<platform::Material*> particles;
    Handle<SceneObject> winparti;
    Handle<SceneObject> MoveText;
    Handle<SceneObject> level;
    Handle<SceneObject> reward;
    Handle<SceneObject> cuttingscript;
    float b = 0;   // the juice height: the juice object's y scale
    float chk = 0; // the juice a caught piece adds: 0.05 / x (infinite before any split)
    int count = 0; // pieces in play
    int x = 0;     // splits made in this play
    int Moves = 0;
    bool cut = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the end screen and the reward offer.
    void Home();
    void ReplayButtonFun();
    void NextButtonFun();
    void OnClickShowRewardedVideo();
    void RewardButtonFun(bool result);

    // Started by name.
    Routine Complete();

    int levelShown() const { return levelnum; }
    bool won() const { return end; }
    bool ended() const { return movechk; }

    static void describe(platform::Describe<Cutting>& d);

  private:
    int levelnum = 0;
    bool end = false;
    bool movechk = false;
};

} // namespace games
