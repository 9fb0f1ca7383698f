// The red-chilli conveyor's controller. The belt carries a row of good and
// spoiled items to the end trigger; a tap on a spoiled item flicks it off the
// belt and earns progress. The play ends when the end marker behind the last
// item arrives (won) or the hearts run out (lost), and shows one of the
// game's own panels. A won play adds its progress to the stored bar ("Bar");
// a full bar unlocks the next item set ("Num") with a popup of the new item.
#pragma once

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

class SortSpot : public platform::Component {
  public:
    List<Handle<SceneObject>> levels;
    List<platform::Sprite*> damageobj;
    List<platform::Sprite*> newobjs;
    List<platform::Material*> belts;
    Handle<SceneObject> conveyor1;
    Handle<SceneObject> Belt;
    Handle<SceneObject> chking;
    Handle<SceneObject> indi;
    Handle<SceneObject> BarFil;
    Handle<SceneObject> barfil;
    Handle<SceneObject> Countertext;
    Handle<platform::TextLabel> txtLevel;
    Handle<SceneObject> Newobj;
    Handle<SceneObject> WinUi;
    Handle<SceneObject> LoseUi;
    Handle<SceneObject> Ui;

    // The play's state; the end trigger counts hearts, good items and the
    // play's bar, and sets End when the marker arrives.
    int count = 5;
    int totalcount = 0;
    float Fillamount = 0;
    float Fil = 0;
    bool End = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Bound to the panels' buttons.
    void NextButton();
    void HomeButton();
    void ReplayButton();

    // Started by name once the play has ended: the panel, then the stored bar.
    Routine Complete();

    // Read-only views of the private state.
    float itemsOnBar() const { return n; }
    int beltLook() const { return num; }
    float beltOffset() const { return b; }
    int shownLevel() const { return currentLevel; }
    bool ended() const { return com; }

    static void describe(platform::Describe<SortSpot>& d);

  private:
    void showItemSet(int stored);
    void flickAt(platform::Vec3 screenPoint);
    void showUnlock();

    float n = 0;
    int num = 0;
    float b = 0;
    int currentLevel = 0;
    bool com = false;
};

} // namespace games
