// Kept for its scene placement: at start it lists its object's children in a
// list that nothing reads, and has no effect on play.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class BallColorAndShape : public platform::Component {
  public:
    void onStart() override;

    static void describe(platform::Describe<BallColorAndShape>& d);

  private:
    std::vector<platform::Handle<platform::SceneObject>> children_;
};

} // namespace games
