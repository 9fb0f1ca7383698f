// The pair-matching game's controller. Holding the pour button pours the 50
// table objects, one a wait; once all are down a six-minute clock runs and the
// player drags objects into the two-slot zone. The first takes the left slot;
// a second of the same name takes the right slot, the gates open, the star
// plays and the pair vanishes; any other name is pushed back out. Twenty-five
// pairs win; the clock running out loses.
//
// Each release starts a drop check (`chkfun`); several may run side by side.
// An object a check has taken (being seated, or merging with its pair, the
// seated one included) stays out of play until that check is done with it: a
// press does not pick it, and an object dropped in the zone while the left
// slot is being filled is pushed back as a wrong name is.
#pragma once

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::Routine;
using platform::SceneObject;

class CollectObjects : public platform::Component {
  public:
    List<Handle<SceneObject>> objs;
    Handle<SceneObject> tp;
    Handle<SceneObject> gate1;
    Handle<SceneObject> gate2;
    Handle<SceneObject> star;
    Handle<platform::TextLabel> TotalStar;
    Handle<platform::TextLabel> MinuteTime;
    Handle<platform::TextLabel> SecondTime;
    Handle<platform::TextLabel> level;
    Handle<SceneObject> textindi;
    Handle<SceneObject> matchindi;
    Handle<SceneObject> placeindi;
    Handle<SceneObject> arrow;
    Handle<SceneObject> Ui;

    void onStart() override;
    void onFrame() override;

    // Bound to the pour button's press and release.
    void PointerDown();
    void PointerUp();
    // Bound to the end screen's buttons.
    void NextButton();
    void ReplayButton();

    // Started by name: the pour, the drop check after each release, the end.
    Routine drop();
    Routine chkfun();
    Routine Complete();

    // The parking trigger lets go of the drag.
    void clearDrag();

    // Read-only views of the private state.
    int starCount() const { return StarCount; }
    int completeCount() const { return CompleteCount; }
    int slotState() const { return num; }
    const std::string& seatedName() const { return a; }
    SceneObject* seated() const { return des.get(); }
    int poured() const { return c; }
    bool playing() const { return tap; }
    int minutesLeft() const { return minutes; }
    float secondsLeft() const { return lefttimer; }
    bool isDragging() const { return dragging; }
    SceneObject* targetObject() const { return target.get(); }
    bool ended() const { return endchk; }
    bool isTaken(const SceneObject& o) const;

    static void describe(platform::Describe<CollectObjects>& d);

  private:
    void runClock();
    void press();
    void dragTarget();

    // The drop check's steps.
    Handle<SceneObject> takeTarget();
    void releaseTarget(SceneObject& o);
    Routine seatLeft(Handle<SceneObject> o);
    Routine match(Handle<SceneObject> o);
    Routine pushBack(Handle<SceneObject> o);
    void setGates(bool open);
    void untake(const SceneObject* o);

    int StarCount = 0;
    int CompleteCount = 0;
    int num = 1;
    std::string a;
    Handle<SceneObject> des;
    int c = 0;
    bool tap = false;
    int minutes = 5;
    float lefttimer = 60;
    int time = 0;
    bool dragging = false;
    Handle<SceneObject> target;
    float distance = 0;
    bool endchk = false;
    // Objects a drop check holds, and how many left-slot seats are under way.
    std::vector<Handle<SceneObject>> taken_;
    int seating_ = 0;
    platform::MainCameraRef camera_;
};

} // namespace games
