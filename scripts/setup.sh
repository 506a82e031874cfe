#!/bin/sh
# Installs the Debian packages the build, the tests and the game need (fonts, xdg-open), or
# the packages named as arguments; does nothing when all are there.
set -eu

DEFAULT_PACKAGES="build-essential cmake ninja-build pkg-config
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
libsqlite3-dev sqlite3 nlohmann-json3-dev libfontconfig-dev libzstd-dev
libgtest-dev libgmock-dev googletest libbenchmark-dev
fonts-quicksand fonts-noto-color-emoji fonts-dejavu-core fontconfig xdg-utils"
PACKAGES=${*:-$DEFAULT_PACKAGES}

missing=""
for p in $PACKAGES; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing="$missing $p"
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing$missing"
    export DEBIAN_FRONTEND=noninteractive
    # Another package manager at work holds apt's locks: wait for it, a few minutes at most.
    wait_lock="-o DPkg::Lock::Timeout=300"
    tries=0
    # shellcheck disable=SC2086
    until apt-get $wait_lock update; do
        tries=$((tries + 1))
        [ "$tries" -lt 10 ] || { echo "setup: apt-get update kept failing" >&2; exit 1; }
        echo "setup: apt is busy or failed; trying again in 30 s" >&2
        sleep 30
    done
    # shellcheck disable=SC2086
    apt-get $wait_lock install -y --no-install-recommends $missing
else
    echo "setup: these Debian packages are missing:$missing" >&2
    echo "setup: install them as root, then run this again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
    exit 1
fi
