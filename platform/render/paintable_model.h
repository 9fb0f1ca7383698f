// The switch of a paintable object: on an object that carries one, paint
// reaches the object's paintable textures only while the model is enabled,
// so a scene can keep an object unpainted until its turn comes. An object
// without a PaintableModel is always reached.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace platform {

class PaintableModel : public Component {
  public:
    // Whether paint reaches the paintable textures on `object`.
    static bool letsPaintReach(const SceneObject& object);

    static void describe(Describe<PaintableModel>&) {}
};

} // namespace platform
