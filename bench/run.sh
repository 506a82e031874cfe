#!/bin/sh
# Prints the frame, scene-change, start-up and memory figures in one table.
#   bench/run.sh [BUILD_DIR [frames|play|window]]   (default: build, all parts; built benchmarks)
# Per-scene frame costs come from headless runs of the benchmarks (CPU time of one frame,
# software renderer). Start-up, memory and CPU of a core come from the game in a window on a
# virtual X display (Xvfb), when one is installed; sound goes to SDL's dummy audio driver.
# Memory after play: PLAY_MINUTES (default 30) of seeded random play over every scene.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
PART=${2:-all}
BENCH="$BUILD_DIR/bench/quivela_bench"
PROBE="$BUILD_DIR/bench/quivela_window_probe"
PLAY="$BUILD_DIR/bench/quivela_play_memory"
GAME="$BUILD_DIR/app/quivela"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ "$PART" = all ] || [ "$PART" = frames ]; then
# Rasterised sprites are kept on disk (the benchmarks keep theirs in the build tree): a first
# pass fills an emptied folder, so "change" is a first visit in a later run.
rm -rf "$BUILD_DIR/bench/cache"
FILTER='BM_(StillFrame|MovingFrame|WholeFrame|SceneFirstVisit|SceneColdVisit|SceneRevisit)/'
"$BENCH" --benchmark_filter='BM_SceneFirstVisit/' >/dev/null 2>&1
"$BENCH" --benchmark_filter="$FILTER" --benchmark_format=csv >"$TMP/bench.csv" 2>/dev/null

echo "Frame CPU (ms), headless software renderer; still: the scene as it runs a second after"
echo "its load; moving: a small square moves across it every frame; whole: every frame drawn"
echo "whole (as after a window change)"
awk -F, '
    /^"BM_/ {
        gsub(/"/, "", $1); split($1, p, "/")
        kind = p[1]; scene = p[2]; width = p[3]
        if (kind == "BM_WholeFrame") {
            whole[scene] = $4
        } else if (kind == "BM_StillFrame" || kind == "BM_MovingFrame") {
            key = scene SUBSEP (kind == "BM_StillFrame" ? "s" : "m") SUBSEP width
            frame[key] = $4
        } else {
            change[scene SUBSEP kind SUBSEP width] = $4
        }
        if (!(scene in seen)) { seen[scene] = 1; order[n++] = scene }
    }
    END {
        printf "%-22s %10s %10s %10s %11s %11s %8s %8s %8s %8s %8s\n", "scene", "still 540",
               "moving 540", "whole 540", "still 1080", "moving 1080", "change", "cold", "revisit",
               "ch 1080", "rev 1080"
        for (i = 0; i < n; i++) {
            s = order[i]
            printf "%-22s %10.3f %10.3f %10.3f %11.3f %11.3f %8.1f %8.1f %8.1f %8.1f %8.1f\n", s,
                   frame[s, "s", 540], frame[s, "m", 540], whole[s], frame[s, "s", 1080],
                   frame[s, "m", 1080], change[s, "BM_SceneFirstVisit", 540],
                   change[s, "BM_SceneColdVisit", 540], change[s, "BM_SceneRevisit", 540],
                   change[s, "BM_SceneFirstVisit", 1080], change[s, "BM_SceneRevisit", 1080]
        }
    }' "$TMP/bench.csv"
echo "(change: from InicioGeneral to the scene and its first frame, in a fresh app; cold: the"
echo " same with no rasters on disk; revisit: once the scene has been shown before; at 540 x 960,"
echo " and 1080 x 1920 in ch/rev 1080)"

"$BENCH" --benchmark_filter='BM_PlayFrame/' --benchmark_format=csv >"$TMP/play.csv" 2>/dev/null
echo
echo "Frame CPU (ms) in play: ten seconds of each game after its countdown, with its own motion"
echo "and a tap on its board every half second, at 540, 1080 and 2160 wide (9:16)"
awk -F, '
    /^"BM_PlayFrame/ {
        gsub(/"/, "", $1); split($1, p, "/")
        t[p[2], p[3]] = $4
        if (!(p[2] in seen)) { seen[p[2]] = 1; order[n++] = p[2] }
    }
    END {
        printf "%-22s %8s %8s %8s\n", "game", "540", "1080", "2160"
        for (i = 0; i < n; i++) {
            g = order[i]
            printf "%-22s %8.3f %8.3f %8s\n", g, t[g, 540], t[g, 1080],
                   ((g, 2160) in t) ? sprintf("%.3f", t[g, 2160]) : "-"
        }
    }' "$TMP/play.csv"
fi

if [ "$PART" = all ] || [ "$PART" = play ]; then
minutes=${PLAY_MINUTES:-30}
echo
echo "Memory after $minutes minutes of seeded random play over every scene, headless (MiB)"
printf "%-12s %12s %12s %12s %12s\n" "size" "RSS at start" "RSS peak" "RSS at end" "disk cache"
for size in 540x960 1080x1920; do
    rm -rf "$TMP/play-cache"
    "$PLAY" "$size" "$minutes" 1 "$TMP/play-cache" >"$TMP/play"
    printf "%-12s %12s %12s %12s %12s\n" "$size" "$(sed -n 's/^rss_start_mib=//p' "$TMP/play")" \
        "$(sed -n 's/^rss_peak_mib=//p' "$TMP/play")" "$(sed -n 's/^rss_end_mib=//p' "$TMP/play")" \
        "$(sed -n 's/^disk_cache_mib=//p' "$TMP/play")"
done
echo "(disk cache: its size at the end, filled from empty by that run)"
fi
[ "$PART" = all ] || [ "$PART" = window ] || exit 0

if ! command -v Xvfb >/dev/null 2>&1 || [ ! -x "$PROBE" ]; then
    echo "No Xvfb (or no Xlib for the probe): window figures skipped."
    exit 0
fi
# Xvfb picks a free display number and writes it to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$TMP/display" >"$TMP/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$TMP"' EXIT
for _ in $(seq 100); do
    [ -s "$TMP/display" ] && break
    sleep 0.1
done
if [ ! -s "$TMP/display" ]; then
    echo "Xvfb did not start: window figures skipped."
    exit 0
fi
export DISPLAY=":$(cat "$TMP/display")"
unset SDL_VIDEODRIVER
export XDG_CACHE_HOME="$TMP/cache"

# probe [--click X,Y]... [-- GAME_ARGS...]: one run, prints its key=value lines
probe() {
    clicks=""
    while [ "${1:-}" = --click ]; do clicks="$clicks --click $2"; shift 2; done
    [ "${1:-}" = -- ] && shift
    rm -f "$TMP/store.db"
    # shellcheck disable=SC2086
    "$PROBE" 5 5 $clicks -- "$GAME" --size 540x960 --store "$TMP/store.db" "$@" 2>/dev/null
}
run() {
    probe "$@" >/dev/null
    for i in 1 2 3; do probe "$@" >"$TMP/run$i"; done
}
pick() {
    for i in 1 2 3; do sed -n "s/^$1=//p" "$TMP/run$i"; done | sort -n | sed -n 2p
}

echo
echo "Window at 540 x 960 on Xvfb (median of 3 warm runs)"
printf "%-52s %10s\n" "figure" "value"
run
printf "%-52s %10s\n" "exec to window mapped (ms)" "$(pick mapped_ms)"
printf "%-52s %10s\n" "windows created / mapped" "$(pick windows_created) / $(pick windows_mapped)"
printf "%-52s %10s\n" "resident memory 5 s after the window (MiB)" "$(pick rss_mib)"
printf "%-52s %10s\n" "threads 5 s after the window" "$(pick threads)"
printf "%-52s %10s\n" "CPU from exec to 5 s after the window (ms)" "$(pick cpu_to_settle_ms)"
printf "%-52s %10s\n" "CPU of a core on the still first screen (%)" "$(pick core_percent)"
# Jugar, then Jugar on the how-to-play panel: the countdown, then the fly's flight.
run --click 270,635 --click 270,735 -- --scene SigueElCamino
printf "%-52s %10s\n" "CPU of a core while SigueElCamino plays (%)" "$(pick core_percent)"
