#!/bin/sh
# Sets up a fresh Debian machine (scripts/setup.sh), builds the game and opens its window.
# Arguments go to the game (see README "Running"), e.g.  scripts/run.sh --size 720x1280
# The game runs in the caller's folder, so relative paths in the arguments mean what they
# mean where the command was typed.
# When nothing the checks look at changed since they last passed (the build's inputs, the
# package list, the installed packages), the game starts at once.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
stamp="$root/build/.run-checked"

# The first input newer than the stamp (or the stamp's absence), empty when all are older.
changed() {
    [ -e "$stamp" ] && [ -x "$root/build/app/quivela" ] || { echo "no stamp"; return; }
    set --
    for p in "$root/CMakeLists.txt" "$root/cmake" "$root/app" "$root/engine" "$root/Scripts" \
        "$root/scripts/setup.sh" "$root/scripts/run.sh" /var/lib/dpkg/status; do
        [ -e "$p" ] && set -- "$@" "$p"
    done
    [ $# -eq 0 ] || find "$@" -newer "$stamp" -print -quit 2>/dev/null
}

if [ -n "$(changed)" ]; then
    mkdir -p "$root/build"
    # Stamped before the checks, so an input changed while they run is seen next time.
    touch "$stamp.new"
    "$root/scripts/setup.sh"
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    ninja -C "$root/build" -j8 quivela
    mv "$stamp.new" "$stamp"
fi
case " $* " in
    *" --headless "*) ;;
    *)
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "run: no display on this machine; run it headless instead:" \
                 "$0 --headless --seconds 3 --screenshot shot.png" >&2
            exit 1
        fi
        ;;
esac
exec "$root/build/app/quivela" "$@"
