#!/usr/bin/env bash
# ctest's entry to the browser test: skipped (exit 77) only when build-web/ was not built.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
if [ ! -f "$ROOT/build-web/tenfold.wasm" ]; then
  echo "browser test skipped: the web build is not built; run ./web --build-only (CI does)"
  exit 77
fi
bash "$ROOT/scripts/web-test-setup.sh" >/dev/null
cd "$ROOT/tests/web"
exec node --test
