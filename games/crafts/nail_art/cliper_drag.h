// Drags the clipper; at each release it goes back to where it was picked up.
#pragma once

#include "games/crafts/nail_art/nail_drag.h"
#include "platform/registry.h"

namespace games {

class CliperDrag : public NailDrag {
  public:
    static void describe(platform::Describe<CliperDrag>& d);

  protected:
    void released(platform::SceneObject& target) override;
};

} // namespace games
