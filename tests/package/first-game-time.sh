#!/usr/bin/env bash
# Times a newcomer's first game: from a clean clone in a brand-new Debian 12
# root to the game's window, through the README's run command
# (bash tools/run-game.sh). The window goes to an Xvfb outside the root,
# reached through its abstract socket, so that nothing is installed in the
# root beforehand; xdotool outside the root watches for the window. Run by
# hand, as root (minutes, Debian's mirror):
#   first-game-time.sh [REPO]
# REPO is the git checkout to clone (default: this one); its committed HEAD is
# what runs, in a root that tools/fresh-root.sh builds.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
repo=${1:-$here}
source "$(dirname "$0")/../support/xvfb.sh"
XVFB_PID=
runner=
log=$(mktemp)
trap 'kill $runner $XVFB_PID 2>/dev/null || true; rm -f "$log"' EXIT
start_xvfb 1024x768 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

bash "$here/tools/fresh-root.sh" --repo "$repo" -- \
  bash -c "date +%s.%N; exec env DISPLAY=$DISPLAY bash tools/run-game.sh" >"$log" 2>&1 &
runner=$!
until xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1; do
  kill -0 "$runner" 2>/dev/null || { cat "$log" >&2; echo "FAIL: no window" >&2; exit 1; }
  sleep 0.2
done
end=$(date +%s.%N)
start=$(grep -m 1 -E '^[0-9]+\.[0-9]+$' "$log")
# The game's own process (run-game.sh ends in it): closing it ends the run.
game=$(xdotool search --onlyvisible --name '^Tavolux$' getwindowpid | head -n 1)
kill "$game"
wait "$runner" || true
runner=
grep -E '^setup-debian:' "$log" | cut -c1-160
awk -v s="$start" -v e="$end" 'BEGIN { t = e - s; printf "clean clone to window: %d min %02d s (%.1f s)\n", t / 60, t % 60, t }'
