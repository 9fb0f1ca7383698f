/*
 * Runs every module's registration once per process. The flag is set before the work starts, so a
 * later or nested call returns at once.
 */
#include "platform/builtins.h"

#include "platform/camera.h"
#include "platform/registry.h"
#include "platform/timed_removal.h"

namespace platform {

void registerPlatformComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    registry().add<Camera>("Camera");
    registry().add<TimedRemoval>("TimedRemoval");
    registerRenderComponents();
    registerUiComponents();
    registerAudioComponents();
    registerPhysicsComponents();
    registerTweenComponents();
    registerStandinComponents();
}

} // namespace platform
