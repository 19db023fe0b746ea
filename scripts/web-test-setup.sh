#!/usr/bin/env bash
# What the browser test needs: Debian's chromium, Node.js with npm, and playwright-core from
# the npm registry (tests/web/package-lock.json). Safe to run again and again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
tenfold_install_packages chromium
# A Node.js from elsewhere brings its own npm; Debian's packages only where none is there.
command -v node >/dev/null || tenfold_install_packages nodejs
command -v npm >/dev/null || tenfold_install_packages npm
cd "$ROOT/tests/web"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
