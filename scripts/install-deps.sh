#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet,
# and those named as arguments (scripts/fuzz.sh asks for clang).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libbullet-dev libbox2d-dev voro++-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libstb-dev
    libsdl2-dev libsdl2-ttf-dev libgl1-mesa-dri fonts-dejavu-core xvfb xauth zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
