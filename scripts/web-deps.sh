#!/bin/sh
# Builds the C libraries the web build links, for wasm, from Debian's own source packages
# (the versions the desktop build uses), and installs them into PREFIX.
#   scripts/web-deps.sh WORK PREFIX
# WORK holds the sources and build trees (it can be deleted afterwards). Configure results of
# each CMake build are kept in web/seeds/NAME.cmake: with a seed the configure checks are not
# run again (SDL2's take minutes under emcc). A missing seed is written after its build.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 WORK PREFIX" >&2; exit 2; }
ROOT=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1" "$2"
WORK=$(cd "$1" && pwd)
PREFIX=$(cd "$2" && pwd)
JOBS=${JOBS:-6}
SEEDS=$ROOT/web/seeds
SUITE=$(. /etc/os-release && echo "$VERSION_CODENAME")
SOURCES="zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer
sqlite3 googletest"

step() { echo "web-deps: $*"; }

# --- Sources: a private apt state whose list is the machine's own with deb-src, release only.
fetch_sources() {
    apt=$WORK/apt
    mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$WORK/src"
    : >"$apt/sources.list"
    : >"$apt/parts/debian.sources"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk -v suite="$SUITE" 'BEGIN { RS = ""; ORS = "\n\n" }
            {
                keep = 0
                n = split($0, lines, "\n")
                for (i = 1; i <= n; i++)
                    if (lines[i] ~ /^Suites:/) {
                        m = split(lines[i], words, /[ \t]+/)
                        for (j = 2; j <= m; j++) if (words[j] == suite) keep = 1
                    }
                if (!keep) next
                out = ""
                for (i = 1; i <= n; i++) {
                    if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
                    else if (lines[i] ~ /^Suites:/) lines[i] = "Suites: " suite
                    out = out lines[i] "\n"
                }
                printf "%s\n", out
            }' "$f" >>"$apt/parts/debian.sources"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        awk -v suite="$SUITE" '$1 == "deb" {
                i = 2
                if ($2 ~ /^\[/) while ($i !~ /\]$/) i++
                if ($2 ~ /^\[/) i++
                if ($(i + 1) == suite) { $1 = "deb-src"; print }
            }' "$f" >>"$apt/sources.list"
    done
    set -- -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root
    apt-get "$@" -qq update
    cd "$WORK/src"
    for p in $SOURCES; do
        ls -d "$p"-*/ >/dev/null 2>&1 && continue
        # shellcheck disable=SC2046
        apt-get "$@" -qq source "$p/$SUITE" >/dev/null
    done
    cd "$ROOT"
}

src() { ls -d "$WORK/src/$1"-*/ | head -n 1 | sed 's:/$::'; }

# --- One CMake project, configured with its seed when there is one.
cmake_lib() {
    name=$1 dir=$2
    shift 2
    build=$WORK/build/$name
    seed=$SEEDS/$name.cmake
    set -- -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@"
    [ -f "$seed" ] && set -- -C "$seed" "$@"
    step "$name"
    emcmake cmake -S "$dir" -B "$build" -Wno-dev "$@" >"$WORK/$name.log" 2>&1 ||
        { tail -n 40 "$WORK/$name.log"; exit 1; }
    cmake --build "$build" -j "$JOBS" >>"$WORK/$name.log" 2>&1 || { tail -n 40 "$WORK/$name.log"; exit 1; }
    cmake --install "$build" >>"$WORK/$name.log" 2>&1
    [ -f "$seed" ] || write_seed "$build/CMakeCache.txt" "$seed"
}

# The results of the configure checks (INTERNAL cache entries that hold 1 or nothing).
write_seed() {
    mkdir -p "$SEEDS"
    {
        echo "# Configure check results for emcc ($(emcc --version | head -n 1)); made by web-deps.sh."
        sed -n 's/^\([A-Z][A-Za-z0-9_]*\):INTERNAL=\(1\|\)$/set(\1 "\2" CACHE INTERNAL "")/p' "$1" |
            grep -v '^set(CMAKE_' | LC_ALL=C sort
    } >"$2"
    step "wrote $2"
}

# zlib's CMake wants files Debian's tarball drops and renames zconf.h in the tree: compile
# the library's files directly.
build_zlib() {
    step zlib
    dir=$(src zlib)
    out=$WORK/build/zlib
    mkdir -p "$out" "$PREFIX/lib" "$PREFIX/include"
    for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
        inftrees trees uncompr zutil; do
        emcc -Os -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$dir/$f.c" -o "$out/$f.o"
    done
    emar rcs "$PREFIX/lib/libz.a" "$out"/*.o
    cp "$dir/zlib.h" "$dir/zconf.h" "$PREFIX/include/"
}

# SQLite: the amalgamation, made with the host's tclsh, compiled once.
build_sqlite() {
    step sqlite3
    dir=$(src sqlite3)
    out=$WORK/build/sqlite3
    mkdir -p "$out"
    if [ ! -f "$out/sqlite3.c" ]; then
        (cd "$out" && "$dir/configure" --disable-tcl >"$WORK/sqlite3.log" 2>&1 &&
            make sqlite3.c >>"$WORK/sqlite3.log" 2>&1) || { tail -n 40 "$WORK/sqlite3.log"; exit 1; }
    fi
    emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
        -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$out/sqlite3.c" -o "$out/sqlite3.o"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$out/sqlite3.o"
    cp "$out/sqlite3.h" "$dir/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null ||
        cp "$out/sqlite3.h" "$PREFIX/include/"
}

# nlohmann-json is headers only: Debian's headers and CMake package, copied.
copy_json() {
    step nlohmann-json
    mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
    cp -r /usr/include/nlohmann "$PREFIX/include/"
    cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
}

fetch_sources
build_zlib
cmake_lib png "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF
cmake_lib freetype "$(src freetype)" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
cmake_lib harfbuzz "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
cmake_lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib sdl2-ttf "$(src libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF
# SDL2_image at -O3: its SVG rasteriser is most of a scene change's cost, twice as fast so.
cmake_lib sdl2-image "$(src libsdl2-image)" -DCMAKE_BUILD_TYPE=Release -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF
cmake_lib sdl2-mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF
build_sqlite
cmake_lib gtest "$(src googletest)" -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions
copy_json
step "done: $PREFIX"
