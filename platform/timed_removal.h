// An object that removes itself a fixed time after it starts: for effect
// copies that the code that makes them leaves in place.
//
// Scene fields: "seconds" (1), of scaled time from the component's start.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace platform {

class TimedRemoval : public Component {
  public:
    float seconds = 1;

    void onStart() override;

    static void describe(Describe<TimedRemoval>& d);
};

} // namespace platform
