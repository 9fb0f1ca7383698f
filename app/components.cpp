#include "app/components.h"

#include "platform/builtins.h"
#include "shell/shell_components.h"

namespace app {

void registerAllComponents() {
    platform::registerPlatformComponents();
    shell::registerShellComponents();
}

} // namespace app
