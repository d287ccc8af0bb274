#!/usr/bin/env bash
# Sets up, builds and starts the game: only the packages and the build steps
# that the game needs (tools/run-tests.sh installs and builds the rest).
# The build goes to build/game, or to QUORVEL_GAME_BUILD if that is set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUORVEL_GAME_BUILD:-build/game}

bash tools/setup-debian.sh --game
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "Quorvel is built ($build/ui/quorvel), but there is no display to show its window on: set DISPLAY or WAYLAND_DISPLAY." >&2
  exit 1
fi
exec "$build/ui/quorvel"
