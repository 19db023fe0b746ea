#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures
# and builds into build/. Sourced by ./play and ./test; safe to run again and again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libmimalloc-dev
  fonts-dejavu-core
)

tenfold_install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

tenfold_build() {
  local dir="$1"; shift
  if [ ! -f "$ROOT/$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@"
  fi
  cmake --build "$ROOT/$dir" -j "$(nproc)"
}

tenfold_install_packages "${PACKAGES[@]}"
