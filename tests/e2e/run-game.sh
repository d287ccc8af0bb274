#!/usr/bin/env bash
# The README's run command, bash tools/run-game.sh, as a newcomer types it in
# the source tree: it checks the game's packages, builds the game and starts
# it, here on an Xvfb display. Passes when the game's own window is mapped,
# then closes it.
#   run-game.sh SOURCE_DIR BUILD_DIR
# BUILD_DIR takes the build (QUORVEL_GAME_BUILD) in place of build/game, so
# that the test leaves the source tree alone.
set -euo pipefail
source_dir=$1
build=$2
log=$(mktemp)
XVFB_PID=
runner=
trap 'kill $runner $XVFB_PID 2>/dev/null || true; rm -f "$log"' EXIT
fail() {
  echo "FAIL: $*" >&2
  sed 's/^/   run-game.sh: /' "$log" >&2
  exit 1
}

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb 1024x768 || fail "Xvfb did not start"
# The game on this X display only, whatever the caller's session is.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

(cd "$source_dir" && QUORVEL_GAME_BUILD=$build exec bash tools/run-game.sh) >"$log" 2>&1 &
runner=$!
until window=$(xdotool search --onlyvisible --name '^Tavolux$' 2>/dev/null | head -n 1) && [[ -n $window ]]; do
  if ! kill -0 "$runner" 2>/dev/null; then
    status=0
    wait "$runner" || status=$?
    runner=
    fail "run-game.sh ended with exit code $status before the game's window showed"
  fi
  sleep 0.2
done
grep -E '^setup-debian:' "$log" || true
# run-game.sh ends by becoming the game: the window is that process's.
pid=$(xdotool getwindowpid "$window")
[[ $pid == "$runner" ]] || fail "the window belongs to process $pid, not to run-game.sh ($runner)"
echo "-- the game's window is mapped: $(xwininfo -id "$window" | grep -E 'Map State|geometry' | xargs)"
kill "$runner"
wait "$runner" 2>/dev/null || true
runner=
