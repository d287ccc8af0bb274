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
export DISPLAY=$display
unset QT_QPA_PLATFORM
for ((i = 0; i < 100; i++)); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

out=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$out"' EXIT
programs=(game baseline baseline-zh)
run() {
  case $1 in
    game) "$mapwait" 300 "$game" ;;
    baseline) "$mapwait" 300 "$baseline" ;;
    baseline-zh) "$mapwait" 300 "$baseline" --chinese ;;
  esac
}
# One warm-up run each fills the page cache; then the three take turns.
for p in "${programs[@]}"; do run "$p" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do run "$p" >>"$out/$p"; done
done

printf '%-12s %12s %16s\n' "" "start-up ms" "peak RSS kB"
for p in "${programs[@]}"; do
  printf '%-12s %12s %16s\n' "$p" "$(cut -d' ' -f1 "$out/$p" | median)" "$(cut -d' ' -f2 "$out/$p" | median)"
done
for b in baseline baseline-zh; do
  awk -v gt="$(cut -d' ' -f1 "$out/game" | median)" -v bt="$(cut -d' ' -f1 "$out/$b" | median)" \
      -v gm="$(cut -d' ' -f2 "$out/game" | median)" -v bm="$(cut -d' ' -f2 "$out/$b" | median)" -v b="$b" \
    'BEGIN {printf "game/%-7s %12.2f %16.2f\n", b, gt / bt, gm / bm}'
done
echo "($runs runs each, medians)"
