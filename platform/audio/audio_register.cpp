#include "platform/builtins.h"

namespace platform {

void registerAudioComponents() {}

} // namespace platform
