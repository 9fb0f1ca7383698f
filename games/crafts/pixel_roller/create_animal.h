// Builds one animal while the finger is held: each held frame raises its next
// cube (its children, in build order) by `offsetY` and tilts it at random. A
// press that starts over the UI raises nothing; every release stops the
// raising and shows the hint, and the next press goes on at the same cube.
// After the last cube the component switches itself off and the roller comes.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MyUIHoverListener;

class CreateAnimal : public platform::Component {
  public:
    float offsetY = 1;

    void onStart() override;
    void onFrame() override;

    platform::Routine co_OffsetCubes();

    int nextCube() const { return cubeIndex; }

    static void describe(platform::Describe<CreateAnimal>& d);

  private:
    int cubeIndex = 0;
    platform::Handle<MyUIHoverListener> uiListener;
};

} // namespace games
