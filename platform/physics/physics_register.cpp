#include "platform/builtins.h"

namespace platform {

void registerPhysicsComponents() {}

} // namespace platform
