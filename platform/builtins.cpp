#include "platform/builtins.h"

#include "platform/camera.h"
#include "platform/registry.h"

namespace platform {

void registerPlatformComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    registry().add<Camera>("Camera");
    registerRenderComponents();
    registerUiComponents();
    registerAudioComponents();
    registerPhysicsComponents();
    registerTweenComponents();
}

} // namespace platform
