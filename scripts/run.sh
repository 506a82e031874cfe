#!/bin/sh
# Sets up a fresh Debian machine (scripts/setup.sh), builds the game and opens its window.
# Arguments go to the game (see README "Running"), e.g.  scripts/run.sh --size 720x1280
# The game runs in the caller's folder, so relative paths in the arguments mean what they
# mean where the command was typed.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$root/build" -j8 quivela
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
