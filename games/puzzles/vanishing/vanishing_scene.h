// The vanishing puzzle's controller: the item chosen by "itemVal", the
// level label, the drag hint, and the hold that plays the placed item's
// vanishing tween with its press sound and a continuous haptic; the end of
// that tween wins the level, and the win panel's next button moves on to the
// next item.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/tween/authored_tween.h"
#include "platform/ui/text_label.h"

namespace games {

using platform::Handle;
using platform::List;
using platform::SceneObject;

class vanishingscene : public platform::Component {
  public:
    // Per item: the object with the item's vanishing tween, its root and its indicator.
    List<Handle<SceneObject>> obj;
    List<Handle<SceneObject>> myobj;
    List<Handle<SceneObject>> ind;
    Handle<platform::TextLabel> mymesh;
    Handle<SceneObject> hand;
    Handle<SceneObject> ind2;

    // Shared with the pieces of the scene: the piece has been placed, and
    // holding plays the vanishing (armed by the first release after placing).
    static bool moveIt;
    static bool enableIt;

    void onStart() override;
    void onFrame() override;

    // Bound in the scene: the win panel's next and replay buttons, and the
    // completion of each item's vanishing tween.
    void next();
    void OnClickBtnReply();
    void enableui();
    // Started by name from enableui: the win 2 s later.
    platform::Routine showui();

    // The item number counted from 1, and the index it shows.
    int itemNumber() const { return val; }
    int item() const { return val - 1; }

    static void describe(platform::Describe<vanishingscene>& d);

  private:
    platform::AuthoredTween& vanishing() const;
    platform::AudioSource& pressSound();

    int val = 0;
    bool enableInd = true;
    Handle<platform::AudioSource> pressS_;
};

} // namespace games
