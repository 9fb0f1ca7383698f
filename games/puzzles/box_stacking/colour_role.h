// The box-stacking puzzle's level switcher: the stored "MainNum" picks the
// level object to show (the others are switched off) and its hint picture,
// the label shows the stored number, and the end screen's buttons move on to
// the next level or replay this one.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/render/sprite.h"
#include "platform/ui/text_label.h"

namespace games {

class ColourRole : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> Hint;
    platform::List<platform::Handle<platform::SceneObject>> Levels;
    platform::List<platform::Sprite*> Hints;
    platform::Handle<platform::TextLabel> uiTextLabel;

    void onCreate() override;
    void onStart() override;

    void NextButtonFun();
    void ReplayButtonFun();
    void HomeButtonFun();

    // The index of the shown level.
    int shownLevel() const { return MainNum; }

    static void describe(platform::Describe<ColourRole>& d);

  private:
    int MainNum = 0;
};

} // namespace games
