#!/usr/bin/env bash
# Compiles the game library (everything but the desktop frontend) with Debian's em++,
# so the web build never drifts from the desktop one.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
tenfold_install_packages emscripten nlohmann-json3-dev
if [ ! -f "$ROOT/build-web/build.ninja" ]; then
  emcmake cmake -S "$ROOT" -B "$ROOT/build-web" -G Ninja -DTENFOLD_CORE_ONLY=ON -DTENFOLD_WERROR=ON \
    -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$ROOT/build-web" -j "$(nproc)"
echo "web core: built $(ls -1 "$ROOT"/build-web/*.a | wc -l) library"
