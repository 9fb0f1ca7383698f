// The push-pin art game's controller. Holding the tap button pops the board's
// pins one a frame, row by row; the release after the last pin brings up the
// level's object, which the player drags into place with the touch drag and
// fixes with a release; each held frame then pushes it one step down into the
// pins (ForShapeMaking catches them). After 43 steps the camera rises to a top
// view, the board flips to show the imprint and the level is won.
//
// Keys: "Level" picks the object (modulo the objects, a negative value
// wrapped) and "PinLevelNum" is the level number shown, raised to 1 at
// creation when it is 0 or less. Next raises both; nothing else is stored.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/routine.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

class PushPinArt : public platform::Component {
  public:
    Handle<SceneObject> TapButton;
    Handle<SceneObject> gestureInput;
    Handle<SceneObject> MainObject;
    Handle<SceneObject> MainCam;
    Handle<SceneObject> ParentObj;
    Handle<SceneObject> LevelText;
    Handle<SceneObject> TapAndHold;
    Handle<SceneObject> sound;
    Handle<SceneObject> pin;
    Handle<SceneObject> Point;
    Handle<SceneObject> MovPoint;
    List<Handle<SceneObject>> Objects;
    List<Handle<SceneObject>> Sticks;

    int SticksCount = 0;
    int SticksChildCOunt = 0; // the pin within the row being filled
    int ObjectNum = 0;

    void onCreate() override;
    void onFrame() override;

    // Bound to the tap button's pointer down and up.
    void OnTapDownInStart();
    void OnTapUpInStart();
    // Bound to the end screen's Next.
    void NextButton();

    // One pin, or the step to the next row, then again next frame.
    platform::Routine InTapDown();
    platform::Routine EndingFuction();

    bool forTap() const { return ForTap; }
    int moveDown() const { return MoveDown; }
    bool pushing() const { return PressToSetObject; }
    float movVal() const { return MovVal; }

    static void describe(platform::Describe<PushPinArt>& d);

  private:
    void popPin(SceneObject& pinObject);
    void onRelease();
    void fixObject();
    void pushStep();
    void endPush();

    bool ForTap = false;
    int MoveDown = 0; // 0 and 1: placing; 2: pushing; 3: done
    bool PressToSetObject = false;
    float MovVal = 40;  // the next local y of MainObject
    float MovVal1 = 34; // the next local y of Point
};

} // namespace games
