// The weapon destruction game's controller: the coin wallet, the weapon
// choice and purchase, each weapon's set-up and input, the breaking of the
// shown structure segment by segment and the win with its coin count-in.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"
#include "platform/render/material.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class DestructionMain : public platform::Component {
  public:
    Handle<SceneObject> MainCam;
    Handle<SceneObject> Toop;
    Handle<SceneObject> fire;
    Handle<SceneObject> Fireparent;
    Handle<SceneObject> Gola;
    Handle<SceneObject> nishana;
    Handle<SceneObject> Stone;
    Handle<SceneObject> pistol;
    Handle<SceneObject> Canon;
    Handle<SceneObject> MainUi;
    Handle<SceneObject> PistolLock;
    Handle<SceneObject> StoneLock;
    Handle<SceneObject> ToopLock;
    Handle<SceneObject> PopUp;
    Handle<SceneObject> MainCoinText;
    Handle<SceneObject> BG;
    Handle<SceneObject> pistolsound;
    Handle<SceneObject> objectsound;
    Handle<SceneObject> CanonSound;
    Handle<platform::ParticleSystem> Smoke;
    Handle<platform::ParticleSystem> Flame;
    Handle<platform::ParticleSystem> Coins;
    List<Handle<SceneObject>> MainObjects;
    List<platform::Material*> BgMats;
    Handle<SceneObject> LevelText;
    int TotalChilds = 0;
    int TapCount = 0;
    int MainNum = 0;
    platform::AudioClip* audioclipBreak = nullptr;
    platform::AudioClip* audioClipPistal = nullptr;
    platform::AudioClip* audioClipCanon = nullptr;

    void onCreate() override;
    void onFrame() override;

    // Bound to the UI.
    void SelectionForDestruction(std::string LevelName);
    void PopCancel();
    void RewardedVedio();
    void Add();
    void NextButtonFun();
    void ReloadFun();
    // The rewarded video's completion: `result` is whether it was watched to the end.
    void onCompeleteREward(bool result);

    // Started by name.
    Routine ChildCountFun();
    Routine Firing();
    Routine BreakObjects();
    Routine ToopFire();
    Routine StoneGen();
    Routine CompleteActivity();
    Routine CoinAdd();

    // Read-only views of the private state.
    int tapNum() const { return TapNum; }
    int playMode() const { return PlayMode; }
    bool inputTaken() const { return MouseClick; }

    static void describe(platform::Describe<DestructionMain>& d);

  private:
    SceneObject& structure() const;
    void moveCamera(platform::Vec3 localPosition, platform::Vec3 rotation) const;
    void hideAllStructures(bool rootCollidersOff) const;
    void setSegmentColliders(bool on) const;
    void pointerDown();
    void pointerUp();

    int TapNum = 0;
    int n = 0;
    int PlayMode = 0;
    bool Raycheck = false;
    bool StoneCheck = false;
    bool MouseClick = false;
    // A stone break waits out its 0.1 s; stone contacts meanwhile are ignored.
    bool stoneBreaking = false;
};

} // namespace games
