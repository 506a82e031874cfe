#!/bin/sh
# The browser build: installs what is missing, builds the wasm libraries (kept in a cache
# outside the clone, keyed by web-deps.sh, its seeds and the toolchain), the fonts folder, the
# page and the tests, and gathers the page's files in BUILD_DIR/page; runs the tests under node
# and, with --smoke, plays the page in headless Chromium ("N passed, N failed"). --serve alone
# builds and serves the page on 127.0.0.1 without the tests.
#   scripts/web-build.sh [--smoke] [--serve [PORT]]
#   BUILD_DIR (default build-web), JOBS (default 6), WEB_CACHE (default ~/.cache/quivela-web)
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)

SMOKE=0
SERVE=""
while [ $# -gt 0 ]; do
    case "$1" in
        --smoke) SMOKE=1 ;;
        --serve)
            SERVE=8000
            case "${2:-}" in [0-9]*) SERVE=$2; shift ;; esac
            ;;
        *) echo "usage: $0 [--smoke] [--serve [PORT]]" >&2; exit 2 ;;
    esac
    shift
done
BUILD_DIR=${BUILD_DIR:-build-web}
JOBS=${JOBS:-6}
CACHE=${WEB_CACHE:-${HOME:-/tmp}/.cache/quivela-web}
# emscripten's JS tools need Debian's node modules (acorn), which node does not search.
export NODE_PATH=/usr/share/nodejs
export JOBS
started=$(date +%s)
say() { echo "web-build: $* ($(($(date +%s) - started)) s)"; }

scripts/setup.sh emscripten fonttools chromium dpkg-dev tcl cmake ninja-build nlohmann-json3-dev \
    fonts-quicksand fonts-dejavu-core fonts-noto-color-emoji

# --- The wasm libraries, one build at a time per cache.
mkdir -p "$CACHE" "$BUILD_DIR"
key=$(cat scripts/web-deps.sh web/seeds/*.cmake | { cat; emcc --version; } | sha256sum | cut -c1-16)
DEPS=$CACHE/deps-$key
(
    flock 9
    if [ ! -f "$DEPS/done" ]; then
        rm -rf "$DEPS" "$CACHE/work-$key"
        scripts/web-deps.sh "$CACHE/work-$key" "$DEPS/prefix"
        rm -rf "$CACHE/work-$key"
        touch "$DEPS/done"
    fi
) 9>"$CACHE/lock"
touch "$DEPS"
# Builds of other versions of the script or toolchain, unused for two weeks, go.
find "$CACHE" -maxdepth 1 -name 'deps-*' ! -name "deps-$key" -mtime +14 -exec rm -rf {} +
PREFIX=$DEPS/prefix
# A build tree made with other libraries is configured afresh (CMake keeps where it found them).
[ "$(cat "$BUILD_DIR/deps-prefix" 2>/dev/null)" = "$PREFIX" ] || rm -f "$BUILD_DIR/CMakeCache.txt"
echo "$PREFIX" >"$BUILD_DIR/deps-prefix"
say "libraries ready in $DEPS"

# --- The fonts the page ships: the ui font whole; the fallback and the colour emoji cut down
# to the characters the game shows (their licences travel with the page).
FONTS=$ROOT/$BUILD_DIR/fonts
mkdir -p "$FONTS"
text=$ROOT/$BUILD_DIR/shown-text.txt
find assets -name '*.json' -exec cat {} + >"$text.new"
cmp -s "$text.new" "$text" && rm "$text.new" || mv "$text.new" "$text"
sys=/usr/share/fonts/truetype
cp "$sys/quicksand/Quicksand-Regular.ttf" "$sys/quicksand/Quicksand-Bold.ttf" "$FONTS/"
for f in DejaVuSans DejaVuSans-Bold; do
    [ "$FONTS/$f.ttf" -nt "$text" ] && continue
    pyftsubset "$sys/dejavu/$f.ttf" --output-file="$FONTS/$f.ttf" --text-file="$text" \
        --unicodes=U+0020-024F,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-22FF,U+25A0-25FF,U+2600-27BF,U+2B00-2BFF
done
if [ ! "$FONTS/NotoColorEmoji.ttf" -nt "$text" ]; then
    pyftsubset "$sys/noto/NotoColorEmoji.ttf" --output-file="$FONTS/NotoColorEmoji.ttf" \
        --text-file="$text" --unicodes=U+FE0F,U+200D --layout-features='*'
fi
say "fonts ready"

# --- The page and the tests; the tests run under node on the machine's own files.
emcmake cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DQUIVELA_WEB_FONTS="$FONTS" >"$BUILD_DIR/configure.log" 2>&1 ||
    { tail -n 40 "$BUILD_DIR/configure.log"; exit 1; }
# Serving alone builds only the page.
if [ -n "$SERVE" ] && [ "$SMOKE" = 0 ]; then
    cmake --build "$BUILD_DIR" -j "$JOBS" --target quivela quivela_page_icons
else
    cmake --build "$BUILD_DIR" -j "$JOBS"
fi
LICENCES=$BUILD_DIR/app/font-licences
mkdir -p "$LICENCES"
cp /usr/share/doc/fonts-quicksand/copyright "$LICENCES/Quicksand.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$LICENCES/DejaVu.txt"
cp /usr/share/doc/fonts-noto-color-emoji/copyright "$LICENCES/NotoColorEmoji.txt"
node web/page-files.js "$BUILD_DIR/app" "$BUILD_DIR/page"
say "page built"

if [ -z "$SERVE" ] || [ "$SMOKE" = 1 ]; then
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --timeout 300 | tee "$BUILD_DIR/ctest.log" |
        grep -E '^[0-9]+% tests passed|\*\*\*|\((Failed|Timeout|SEGFAULT|Subprocess aborted)\)' || true
    grep -q '^100% tests passed' "$BUILD_DIR/ctest.log"
    say "tests under node passed"
fi
if [ "$SMOKE" = 1 ]; then
    node web/smoke.js "$BUILD_DIR/page" "$BUILD_DIR/smoke"
    say "smoke test passed; screenshots and figures in $BUILD_DIR/smoke"
fi
if [ -n "$SERVE" ]; then
    exec node web/serve.js "$BUILD_DIR/page" "$SERVE"
fi
