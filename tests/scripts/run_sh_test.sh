#!/bin/sh
# scripts/run.sh runs the game in the caller's folder with the arguments unchanged. The setup,
# the build tools and the game are stand-ins that record what they were asked.
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/repo/scripts" "$tmp/repo/engine" "$tmp/repo/build/app" "$tmp/bin" "$tmp/caller/sub"
cp "$src/scripts/run.sh" "$tmp/repo/scripts/run.sh"
# The checks record that they ran; a build fails while "$tmp/broken" exists.
printf '#!/bin/sh\necho setup >>"%s/checks"\n' "$tmp" >"$tmp/repo/scripts/setup.sh"
printf '#!/bin/sh\necho cmake >>"%s/checks"\n' "$tmp" >"$tmp/bin/cmake"
printf '#!/bin/sh\necho ninja >>"%s/checks"\n[ ! -e "%s/broken" ]\n' "$tmp" "$tmp" >"$tmp/bin/ninja"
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

# The checks run again only when an input changed since they last passed, or a build failed.
# An input changed after the last checks (the stamp is set back, so the clock's step is moot).
edit() {
    touch -d "-1 minute" "$tmp/repo/build/.run-checked"
    touch "$1"
}
# Each case: what happens before the run, then whether the checks must run.
checks() {
    rm -f "$tmp/checks"
    eval "$1"
    (cd "$tmp/repo" && PATH="$tmp/bin:$PATH" scripts/run.sh --headless >/dev/null 2>&1) || true
    ran=no
    [ -e "$tmp/checks" ] && ran=yes
    [ "$ran" = "$2" ] || fail "after '$1' the checks ran: $ran, wanted $2"
}
checks ':' no
checks 'edit "$tmp/repo/engine/new.cpp"' yes
checks ':' no
checks 'touch "$tmp/broken"; edit "$tmp/repo/engine/new.cpp"' yes
checks 'rm "$tmp/broken"' yes
checks ':' no
checks 'edit "$tmp/repo/scripts/setup.sh"' yes
checks 'rm "$tmp/repo/build/.run-checked"' yes
echo "run.sh: all cases pass"
