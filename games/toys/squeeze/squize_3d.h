// The squeeze game's controller. A hand holds the level's squishy object;
// holding the pointer squashes both step by step, sinks the box below them
// and, on the liquid levels, bulges the coloured liquid out with a sound and
// a spray; letting go springs everything back. Past 94 the level is won. On
// the cat levels each press squashes fully at once and the fifth release wins.
//
// The squeeze grows with frame time (100 a second); the box's sinking (0.1)
// and the whole spring-back (0.5 and 0.025) are counted per frame.
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class Squize3D : public platform::Component {
  public:
    Handle<SceneObject> BG;
    Handle<SceneObject> Hand;
    Handle<SceneObject> box;
    Handle<SceneObject> water1;
    Handle<SceneObject> water2;
    Handle<SceneObject> water3;
    Handle<SceneObject> LevelText;
    Handle<SceneObject> sound;
    Handle<SceneObject> objbreak;
    Handle<SceneObject> CatSound;
    Handle<SceneObject> taptap;
    Handle<SceneObject> taphold;
    List<Handle<SceneObject>> Objects;
    List<platform::Sprite*> BackGrounds;
    List<platform::Material*> objcolours;
    Handle<platform::ParticleSystem> watrpt;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the end screen's buttons.
    void OnNextButton();
    void OnReplay();

    // Started by name at the win: hints off, then "ShowMyScreen" a second later.
    Routine EndFun();

    // Read-only views of the private state.
    int levelNum() const { return LevelNum; }
    float squeeze() const { return num; }
    float boxTarget() const { return boxpos; }
    bool held() const { return Tap; }
    bool won() const { return CheckMouseClick; }
    bool catHeld() const { return CatSqueeze; }
    int presses() const { return PeepCount; }

    static void describe(platform::Describe<Squize3D>& d);

  private:
    bool liquidLevel() const;
    bool catLevel() const;
    SceneObject& levelObject() const;
    void setWaters(float weight) const;
    void showWaters(bool on) const;
    void setHandAndObject(float weight) const;
    void followSqueeze() const;
    float handWeight() const;
    void moveBox() const;
    void normalStep();
    void catStep();
    void pickLevel();
    void pickBackground() const;
    void colourLiquids() const;

    float speed = 100;
    int LevelNum = 0;
    float num = 0;
    float boxpos = 4.2f;
    bool Tap = false;
    bool CheckMouseClick = false;
    bool CatSqueeze = false;
    int PeepCount = 0;
    // Set once the level's object is picked; a scene without objects plays nothing.
    bool hasLevel_ = false;
};

} // namespace games
