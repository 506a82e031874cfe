#!/bin/sh
# scripts/run.sh runs the game in the caller's folder with the arguments unchanged. The setup,
# the build tools and the game are stand-ins that record what they were asked.
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/repo/scripts" "$tmp/repo/build/app" "$tmp/bin" "$tmp/caller/sub"
cp "$src/scripts/run.sh" "$tmp/repo/scripts/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$tmp/repo/scripts/setup.sh"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/ninja"
printf '#!/bin/sh\npwd >"%s/ran"\nfor a in "$@"; do echo "$a"; done >>"%s/ran"\n' \
    "$tmp" "$tmp" >"$tmp/repo/build/app/quivela"
chmod +x "$tmp/repo/scripts/"*.sh "$tmp/bin/"* "$tmp/repo/build/app/quivela"

fail() {
    echo "run.sh: $1" >&2
    cat "$tmp/ran" >&2 2>/dev/null || true
    exit 1
}

# Each case: the folder it is typed in, then the command as typed there.
check() {
    dir=$1
    shift
    rm -f "$tmp/ran"
    (cd "$dir" && PATH="$tmp/bin:$PATH" DISPLAY= WAYLAND_DISPLAY= "$@" >/dev/null 2>&1) ||
        fail "'$*' in $dir failed"
    want=$(cd "$dir" && pwd)
    [ "$(head -n 1 "$tmp/ran")" = "$want" ] || fail "'$*' did not run in $want"
    shift
    [ "$(tail -n +2 "$tmp/ran")" = "$(for a in "$@"; do echo "$a"; done)" ] ||
        fail "'$*' changed its arguments"
}

check "$tmp/caller" ../repo/scripts/run.sh --headless --replay session.txt --screenshot shot.png
check "$tmp/caller/sub" "$tmp/repo/scripts/run.sh" --headless --store s.db --assets ../assets
check "$tmp/repo" scripts/run.sh --headless --seconds 1

# Without a display a window run stops with the headless hint and starts nothing.
rm -f "$tmp/ran"
if (cd "$tmp/caller" && PATH="$tmp/bin:$PATH" DISPLAY= WAYLAND_DISPLAY= \
    ../repo/scripts/run.sh --size 720x1280 >/dev/null 2>"$tmp/err"); then
    fail "a window run without a display succeeded"
fi
[ ! -e "$tmp/ran" ] || fail "the game started without a display"
grep -q -- "--headless" "$tmp/err" || fail "no headless hint: $(cat "$tmp/err")"
echo "run.sh: all cases pass"
