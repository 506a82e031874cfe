#!/bin/sh
# Sets up a fresh Debian machine (scripts/setup.sh), builds the game and opens its window.
# Arguments go to the game (see README "Running"), e.g.  scripts/run.sh --size 720x1280
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j8 quivela
case " $* " in
    *" --headless "*) ;;
    *)
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "run: no display on this machine; run it headless instead:" \
                 "scripts/run.sh --headless --seconds 3 --screenshot shot.png" >&2
            exit 1
        fi
        ;;
esac
exec build/app/quivela "$@"
