// The funnel's trigger: remembers the last object that entered it and, at
// each release of the finger, sorts it: a marked candy ("Right") to its
// slot, anything else but the funnel itself as a wrong candy.
#pragma once

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/registry.h"

namespace games {

class CheckHipStack : public platform::Component {
  public:
    void onEnterTrigger(platform::Collider& other) override;
    void onFrame() override;

    // Sorts the candy in the funnel.
    void WorkOnup();

    platform::SceneObject* lastEntered() const { return otherChild.get(); }

    static void describe(platform::Describe<CheckHipStack>& d);

  private:
    platform::Handle<platform::SceneObject> otherChild;
};

} // namespace games
