// A cut slice's two halves, children 0 and 1 of the effect copy: pushed
// apart and up at start, gone with the copy 3 s later.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class CutEffect : public platform::Component {
  public:
    void onStart() override;

  private:
    platform::Handle<platform::SceneObject> left;
    platform::Handle<platform::SceneObject> right;
};

} // namespace games
