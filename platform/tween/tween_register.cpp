#include "platform/builtins.h"

namespace platform {

void registerTweenComponents() {}

} // namespace platform
