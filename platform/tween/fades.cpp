#include "platform/tween/fades.h"

#include "platform/render/material.h"
#include "platform/render/material_instances.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"

namespace platform {

Tween fade(Image& image, float alpha, float seconds) {
    return fadeTo(image.color, alpha, seconds, image.handle());
}

Tween fade(Material& material, float alpha, float seconds) {
    Tween t = fadeTo(material.color, alpha, seconds);
    // A renderer's own copy could be dropped at a scene unload while the fade runs.
    if (auto s = t.live()) s->keepAlive = materialInstances().find(&material);
    return t;
}

} // namespace platform
