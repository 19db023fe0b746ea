#!/usr/bin/env bash
# Builds the browser version into build-web/: installs what is missing (Debian's emscripten,
# brotli, fonttools), compiles with em++ for size (-Oz; WebAssembly exceptions, as the JSON readers catch parse errors), then lays out the
# page, the game's fonts (cut to the scripts the game writes) and a Brotli and a gzip copy
# beside every file. The CMake build itself lives in build-web/cmake.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
tenfold_install_packages emscripten nlohmann-json3-dev brotli python3-fonttools python3-brotli
# Debian's emscripten finds its JavaScript parser among Debian's node modules; a Node.js
# from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
SITE="$ROOT/build-web"
CMAKE_DIR="$SITE/cmake"
if [ ! -f "$CMAKE_DIR/build.ninja" ]; then
  emcmake cmake -S "$ROOT" -B "$CMAKE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DTENFOLD_WERROR=ON \
    -DTENFOLD_TESTS=OFF -DTENFOLD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=-fwasm-exceptions" "-DCMAKE_EXE_LINKER_FLAGS=-fwasm-exceptions" "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG" \
    "-DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz" ${TENFOLD_WEB_CMAKE_ARGS:-}
fi
cmake --build "$CMAKE_DIR" -j "$(nproc)"

for f in tenfold.js tenfold.wasm tenfold.data; do cp "$CMAKE_DIR/site/$f" "$SITE/$f"; done
cp "$ROOT/src/app/web/index.html" "$SITE/index.html"
mkdir -p "$SITE/fonts"
# Latin, Cyrillic and the symbols the game's texts use; a typed name in another script
# falls back to the browser's fonts.
RANGES="U+0020-007E,U+00A0-024F,U+0300-036F,U+0400-04FF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+2300-23FF,U+25A0-25FF,U+2600-26FF,U+2700-27BF"
for font in DejaVuSans DejaVuSans-Bold; do
  out="$SITE/fonts/$font.woff2"
  if [ ! -f "$out" ] || [ "$ROOT/assets/fonts/$font.ttf" -nt "$out" ]; then
    /usr/bin/python3 -m fontTools.subset "$ROOT/assets/fonts/$font.ttf" --unicodes="$RANGES" --flavor=woff2 \
      --no-hinting --desubroutinize --output-file="$out" 2>/dev/null
  fi
done
cp "$ROOT/assets/fonts/LICENSE" "$SITE/fonts/LICENSE.txt"

for f in "$SITE"/index.html "$SITE"/tenfold.js "$SITE"/tenfold.wasm "$SITE"/tenfold.data; do
  brotli -f -q 11 -o "$f.br" "$f"
  gzip -f -k -9 -n "$f"
done
echo "web: built $SITE ($(du -cb "$SITE"/index.html.br "$SITE"/tenfold.js.br "$SITE"/tenfold.wasm.br "$SITE"/tenfold.data.br "$SITE"/fonts/*.woff2 | tail -1 | cut -f1) bytes to transfer)"
