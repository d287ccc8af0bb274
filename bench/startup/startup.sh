#!/usr/bin/env bash
# Times the game's start-up to its mapped main window, and its peak resident
# memory once the window is drawn, against a minimal Qt Widgets program of the
# same look; runs both alternately on one Xvfb and prints medians and ratios.
#   bench/startup/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
game=$build/ui/quorvel
baseline=$build/bench/startup/bench_startup_baseline
mapwait=$build/bench/startup/bench_mapwait
for f in "$game" "$baseline" "$mapwait"; do
  [[ -x $f ]] || { echo "startup.sh: $f is not built" >&2; exit 2; }
done

display=:$((600 + RANDOM % 300))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
for ((i = 0; i < 100; i++)); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >/tmp/startup.game; : >/tmp/startup.baseline
# One warm-up run each fills the page cache; then alternate.
"$mapwait" 300 "$game" >/dev/null; "$mapwait" 300 "$baseline" >/dev/null
for ((i = 0; i < runs; i++)); do
  "$mapwait" 300 "$game" >>/tmp/startup.game
  "$mapwait" 300 "$baseline" >>/tmp/startup.baseline
done

gt=$(cut -d' ' -f1 /tmp/startup.game | median); bt=$(cut -d' ' -f1 /tmp/startup.baseline | median)
gm=$(cut -d' ' -f2 /tmp/startup.game | median); bm=$(cut -d' ' -f2 /tmp/startup.baseline | median)
printf '%-10s %12s %16s\n' "" "start-up ms" "peak RSS kB"
printf '%-10s %12s %16s\n' game "$gt" "$gm" baseline "$bt" "$bm"
awk -v gt="$gt" -v bt="$bt" -v gm="$gm" -v bm="$bm" \
  'BEGIN {printf "ratio      %12.2f %16.2f   (%d runs each, medians)\n", gt / bt, gm / bm, '"$runs"'}'
