// The knife slicing game's level manager: shows the food object of the stored
// index, labels the level, colours the food from level 5 on, raises the win
// for the cutting controller and moves on to the next food.
//
// Keys: "indexSliceObjects" (the food shown; a stored value outside the list
// plays food 0) and "slicerLevelNum" (the level number minus 1).
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/material.h"
#include "platform/ui/text_label.h"

namespace games {

class SlicerManager : public platform::Component {
  public:
    platform::List<platform::Handle<platform::SceneObject>> sliceObjects;
    platform::Handle<platform::TextLabel> levelName;
    platform::List<platform::Material*> colors;

    void onStart() override;

    // Raises "ShowMyScreen".
    void ShowEndingPanel();
    // The end screen's Next: the next food (0 after the last) and the next
    // level number, then the scene again.
    void OnClickBtnNext();

    int objectIndex() const { return indexSliceObjects; }
    int level() const { return levelNum; }

    static void describe(platform::Describe<SlicerManager>& d);

  private:
    void showObject();
    void colourObject() const;

    int indexSliceObjects = 0;
    int levelNum = 0;
};

} // namespace games
