// Registers the shell's component types by their scene names.
#pragma once

namespace shell {

void registerShellComponents();

} // namespace shell
