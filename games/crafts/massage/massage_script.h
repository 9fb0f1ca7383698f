// The massage game's controller. At start it shows the level and a random
// set of the massage points: the list shuffled, then its first `pointVal` + 1
// entries (2 to all of them) switched on. A release of the pointer anywhere
// sends the progress indicator `ind` down; Next raises "MassageLevel" and
// plays the scene again.
//
// Key: "MassageLevel" (the label shows it, or 1 while it is 0; no content
// depends on it).
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/ui/text_label.h"

namespace games {

class massageScript : public platform::Component {
  public:
    // The progress indicator, moved in local space between its bottom and top.
    platform::Handle<platform::SceneObject> ind;
    // The massage points, hidden in the scene; those not shown are left in it.
    platform::List<platform::Handle<platform::SceneObject>> mylist;
    platform::Handle<platform::TextLabel> level;

    // The number of shown points minus 1, set at start, read by hitBody.
    static int pointVal;

    void onStart() override;
    void onFrame() override;
    // Bound to the end screen's Next.
    void next();

    static void describe(platform::Describe<massageScript>& d);
};

} // namespace games
