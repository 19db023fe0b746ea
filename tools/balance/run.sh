#!/usr/bin/env bash
# Rebuilds the game program and writes docs/balance.md with the battle lab.
#   tools/balance/run.sh [--quick]        BUILD=build-foo tools/balance/run.sh   (another build dir)
# About two and a half minutes on two cores; --quick takes a tenth of the battles.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S "$root" -B "$build" -G Ninja > /dev/null
fi
cmake --build "$build" --target tenfold -j"$(nproc)" > /dev/null
exec python3 "$root/tools/balance/balance.py" --tenfold "$build/tenfold" --workers "${WORKERS:-2}" "$@"
