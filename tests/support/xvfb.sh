# Sourced by the scripts that start the game in a real X server.
#
# start_xvfb WIDTHxHEIGHT: starts Xvfb on a display number that it picks
# itself (-displayfd), so that no other X server is ever talked to, waits until
# it takes connections, and exports DISPLAY. XVFB_PID is its process.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during the reset is refused. The check below is such a
# last client, and the game started right after it failed to open the display
# in about 2 runs in 100.
start_xvfb() {
  local size=$1 numberFile number i
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for ((i = 0; i < 100; i++)); do
    [[ -s $numberFile ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  number=$(head -n 1 "$numberFile")
  rm -f "$numberFile"
  [[ $number =~ ^[0-9]+$ ]] || return 1
  export DISPLAY=:$number
  xdpyinfo >/dev/null 2>&1
}

# holds_for SECONDS COMMAND...: COMMAND succeeds at every check, ten a
# second, for the whole time; fails at the first check that fails.
holds_for() {
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" || return 1
    sleep 0.1
  done
}
