// Whether the primary pointer is over a UI element, written every frame.
// Components made after it in the scene read this frame's answer.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MyUIHoverListener : public platform::Component {
  public:
    bool isUIOverride = false;

    void onFrame() override;

    static void describe(platform::Describe<MyUIHoverListener>& d);
};

} // namespace games
