#include "platform/builtins.h"

namespace platform {

void registerRenderComponents() {}

} // namespace platform
