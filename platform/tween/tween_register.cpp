/*
 * Registers the two scene-authored tween components under the names given here.
 */
#include "platform/builtins.h"
#include "platform/registry.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_path.h"

namespace platform {

void registerTweenComponents() {
    registry().add<TweenAnimation>("TweenAnimation");
    registry().add<TweenPath>("TweenPath");
}

} // namespace platform
