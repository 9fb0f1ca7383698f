#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it (headless: 30 seconds
# of play, its trace on standard output). Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
exec build/minigames --headless "$@"
