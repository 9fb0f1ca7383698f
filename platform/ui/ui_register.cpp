#include "platform/builtins.h"

namespace platform {

void registerUiComponents() {}

} // namespace platform
