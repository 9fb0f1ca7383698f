// The chainsaw slicing game's controller: a tall stack of one kind (kiwi,
// coin or pancake slices, by the "Slice" key) spins in the middle, and the
// running saw comes down into it while the hold button is down. The knife
// (knife.h) does the cutting and decides how the play ends; the controller
// builds the stack, moves the saw and the camera, tilts the saw on the
// button, and reloads the scene at the end.
//
// The saw hangs under `Target`, which only ever moves down its own axis and
// is kept to x in [0.57, 57] and z = 3.15; the camera rig follows its height.
// The chain scrolls one texture unit a frame and blinks every frame.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class SlicingSceneHandler : public platform::Component {
  public:
    // Every fifth slice, at start and on cuts 5, 10, ..., is of the second template.
    static constexpr int kSecondEvery = 5;

    // The stack kinds, by name "Kiwi", "Coin" and "Pancake"; all off in the scene.
    List<Handle<SceneObject>> mainObjects;
    // Per kind, the ordinary slice and the one every fifth slice is made of.
    Handle<SceneObject> kiwi;
    Handle<SceneObject> kiwi1;
    Handle<SceneObject> coin;
    Handle<SceneObject> coin1;
    Handle<SceneObject> pancake;
    Handle<SceneObject> pancake1;
    Handle<SceneObject> ChainSaw;
    Handle<SceneObject> Target;
    Handle<SceneObject> CameraHolder;
    Handle<SceneObject> chain;
    Handle<platform::AudioSource> wrongsFx;
    float speed = 0;       // the saw's descent, units per second
    float chainOffset = 0; // the chain's texture offset, one more each frame

    // Set at start: the kind shown, its two slice templates, the height of
    // the next slice to add under it and the spacing of its slices.
    Handle<SceneObject> temp;
    Handle<SceneObject> obj;
    Handle<SceneObject> obj1;
    float lastPos = 0;
    float posFactor = 0;
    // The play has ended, by a forbidden slice or at the finish.
    bool isGameOver = false;

    void onStart() override;
    void onFrame() override;

    // Bound to the hold button's press and release.
    void OnButtonPress();
    void OnButtonRelease();
    // The two ends of a play, reached from the knife: the win moves "Slice"
    // on to the next kind; both reload the scene by its build index.
    void Win();
    void SceneReload();

    // Builds the stack of 40 slices under `temp`, every fifth from `second`.
    void SpawnManager(SceneObject& first, SceneObject& second);
    // A copy of `original` under `temp` at `lastPos`, at the x and z of
    // `placedLike`, turned to a random whole-degree yaw.
    SceneObject& addSlice(const SceneObject& original, const SceneObject& placedLike);

    // Started at start; starts itself again every second frame.
    Routine ChainOffsetAnim();

    // Read-only views of the private state.
    int kind() const { return mainCounter; }
    bool pressed() const { return isPressed; }

    static void describe(platform::Describe<SlicingSceneHandler>& d);

  private:
    int mainCounter = 0;
    bool isPressed = false;
};

} // namespace games
