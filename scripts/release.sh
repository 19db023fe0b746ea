#!/usr/bin/env bash
# Builds the desktop game as a player installs it and installs it into DIR (default
# build-release/install): bin/tenfold, optimised across files (link-time optimisation) and
# stripped of debug information, and the game's assets in share/tenfold, where that binary
# looks for them.   scripts/release.sh [DIR]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
DEST="${1:-$ROOT/build-release/install}"
mkdir -p "$DEST"
DEST="$(cd "$DEST" && pwd)"
BUILD="$ROOT/build-release"
# Release at -O2, the level every test runs at, so the player's binary does the arithmetic the
# tests and the battle fingerprints check.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DTENFOLD_TESTS=OFF -DTENFOLD_BENCH=OFF -DTENFOLD_WERROR=ON -DTENFOLD_LTO=ON \
  "-DCMAKE_INSTALL_PREFIX=$DEST" "-DTENFOLD_ASSETS_DIR=$DEST/share/tenfold" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
cmake --install "$BUILD" --strip >/dev/null
echo "installed $DEST/bin/tenfold (assets in $DEST/share/tenfold)"
