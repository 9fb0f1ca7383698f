#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window when
# there is a display, else headless for 30 seconds of play; the trace goes to
# standard output. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
exec build/minigames "$@"
