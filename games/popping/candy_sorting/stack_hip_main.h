// The candy sorting game's controller, on the object "StackHipMain": the
// countdown, the hearts and the model's slots. A marked candy dropped in the
// funnel waits there a second, then slides into the next free slot; any
// other candy waits, then shrinks away into that slot and costs a heart.
// Filling every slot wins; the fourth lost heart or the end of the time loses.
//
// The two statics are shared by the scene's components: `isTimerStart` (the
// countdown runs; set by the nozzle when dropping ends) and `shapeValue` (the
// level's candy kind, written by the nozzle at its start).
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class StackHipMain : public platform::Component {
  public:
    static bool isTimerStart;
    static int shapeValue;

    Handle<platform::TextLabel> timer;
    Handle<SceneObject> hintText;
    Handle<SceneObject> BarBaseObject;
    List<platform::Material*> baseMaterial;
    List<Handle<SceneObject>> ModelPosition;
    Handle<SceneObject> funelChildPos;
    List<Handle<SceneObject>> Hearts;
    platform::Sprite* blackHeart = nullptr;

    void onStart() override;
    void onFrame() override;

    // Each candy is sorted once: a candy already handed to either of these is
    // ignored by both, as is none.
    void MoveObjectAndFit(SceneObject* candy);
    void MoveObjectWrong(SceneObject* candy);
    // Bound to the end screen's Next buttons.
    void NextLevel();

    // The controller of the object named "StackHipMain".
    static StackHipMain& find();

    float timeLeft() const { return totalTime; }
    int slotsFilled() const { return count; }
    int heartsLeft() const { return heartCount; }

    static void describe(platform::Describe<StackHipMain>& d);

  private:
    Routine fit(Handle<SceneObject> candy);
    Routine discard(Handle<SceneObject> candy);
    // Records the candy as sorted; false when it is none or was sorted before.
    bool takeOnce(SceneObject* candy);
    // Into the funnel's waiting spot.
    void toFunnel(SceneObject& candy) const;
    bool slotsFull() const { return count >= ModelPosition.count(); }

    float totalTime = 100;
    int count = 0;
    int heartCount = 4;
    std::vector<Handle<SceneObject>> sorted_;
};

} // namespace games
