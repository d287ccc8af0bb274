# Sourced by the end-to-end scripts that play the installed game in a real X
# server: the desktop (Xvfb and openbox), windows found by their titles, keys
# through xdotool, texts read through Ctrl+C, cards read off a screenshot.
# The caller sets prefix (the installed tree: games/quorvel,
# games/quorvel-solve), cards (the folder of the pictures 100.bmp to 113.bmp)
# and reader (the program that reads the cards off a screenshot); scale is
# the game's QT_SCALE_FACTOR, 1 unless the caller changes it.
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
# windows_titled, shared with the package's own test of the game.
source "$(dirname "${BASH_SOURCE[0]}")/../../debian/tests/windows.sh"

scale=1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Says what failed, with the game's output and a screenshot, and ends the script.
fail() {
  local screenshot=${E2E_SCREENSHOT:-/tmp/quorvel-e2e-$(basename "$0" .sh)-failure.png}
  echo "FAIL: $*" >&2
  [[ -s $work/game.log ]] && sed 's/^/   game: /' "$work/game.log" >&2
  import -window root "$screenshot" 2>/dev/null && echo "   screenshot: $screenshot" >&2
  exit 1
}
step() { echo "-- $*"; }

# start_desktop WIDTHxHEIGHT: starts Xvfb and openbox and waits until the
# window manager has announced itself on the root window (a window mapped
# while it is still starting can stay unmapped). wm is openbox's process.
start_desktop() {
  local i
  start_xvfb "$1" || fail "Xvfb did not start"
  pids+=("$XVFB_PID")
  echo "   display $DISPLAY"
  openbox >"$work/wm.log" 2>&1 &
  wm=$!
  pids+=("$wm")
  for ((i = 0; i < 300; i++)); do wm_ready && break; sleep 0.1; done
  wm_ready || fail "the window manager did not start"
  # The game on this X display, whatever the caller's platform is.
  unset QT_QPA_PLATFORM
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Waits (up to $2 seconds) until a visible window with the exact title $1
# exists, and prints its id.
wait_window() {
  local title=$1 limit=${2:-30} id i
  for ((i = 0; i < limit * 10; i++)); do
    id=$(windows_titled "$title" | head -n 1 || true)
    if [[ -n $id ]]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until no visible window has the exact title $1.
wait_gone() {
  local title=$1 i
  for ((i = 0; i < 300; i++)); do
    [[ -z $(windows_titled "$title") ]] && return 0
    sleep 0.1
  done
  return 1
}
count_windows() {
  windows_titled "$1" | wc -l
}
no_window() { [[ $(count_windows "$1") == 0 ]]; }
key() { xdotool key --clearmodifiers "$@"; }
# Activates window $1 and waits until it holds the keyboard focus, so that the
# keys that follow are not lost on a loaded machine.
activate() {
  local id=$1 i
  for ((i = 0; i < 100; i++)); do
    [[ $(xdotool getactivewindow 2>/dev/null) == "$id" ]] && return 0
    if ((i % 10 == 0)); then xdotool windowactivate "$id" 2>/dev/null || true; fi
    sleep 0.1
  done
  fail "window $id did not become active"
}
# Waits (30 s at most) until the window manager has taken window $1 on and
# says how wide its frame is.
wait_framed() {
  local i
  for ((i = 0; i < 300; i++)); do
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && return 0
    sleep 0.1
  done
  return 1
}
# Closes the box titled $1 with Enter.
close_box() {
  wait_window "$1" >/dev/null || fail "no box titled $1"
  sleep 0.2
  key Return
  wait_gone "$1" || fail "the box $1 did not close"
}

# Starts the game with the settings given as NAME=VALUE (the language
# settings not given are unset) at the scale in scale, and sets game to its
# process and main to its main window. Its record and choices go to folders
# of this run (data and config under work, unless the caller's settings name
# others), never to the user's.
start_game() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG QT_SCALE_FACTOR="$scale" \
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" "$@" \
    "$prefix/games/quorvel" >"$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
  main=$(wait_window Tavolux 60) || fail "the main window did not appear"
  wait_framed "$main" || fail "the window manager did not frame the main window"
  activate "$main"
}
# Waits (10 s at most) until the game ends after the question to quit was
# answered with OK, and fails unless its exit code is 0; $1 names the game.
wait_game_ends() {
  local i rc
  for ((i = 0; i < 100; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "$1 did not end after OK"
  set +e; wait "$game"; rc=$?; set -e
  [[ $rc == 0 ]] || fail "$1 ended with exit code $rc"
}

# What Ctrl+C copies from the window that has the focus (a message box copies
# its caption, text and buttons between dashed lines).
copied_text() {
  # xclip stays behind to own the emptied clipboard until the game takes it:
  # its output must not hold this command substitution open.
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  key ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
# Reads the open box through Ctrl+C into box_title, box_message (its text,
# every line) and box_buttons.
read_box() {
  local text rule=---------------------------
  text=$(copied_text)
  box_title=$(awk -v r=$rule '$0 == r {n++; next} n == 1' <<<"$text")
  box_message=$(awk -v r=$rule '$0 == r {n++; next} n == 2' <<<"$text")
  box_buttons=$(awk -v r=$rule '$0 == r {n++; next} n == 3' <<<"$text")
}

# Where the main window $1's client area (below the menu bar, 647 x 338 at
# 1x) starts on the screen: "x y".
client_origin() {
  xwininfo -id "$1" | awk -v s="$scale" '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Height:/ {h = $NF} END {print x, y + h - 338 * s}'
}
# Prints the four values on the table of main window $1, Cards[0] first, 0
# for a card back, or "unreadable". At a scale above 1 the screenshot is
# brought back to 1x first.
read_cards() {
  local x y out
  read -r x y < <(client_origin "$1")
  import -window root "$work/screen.png"
  if ((scale != 1)); then
    convert "$work/screen.png" -crop "$((647 * scale))x$((338 * scale))+$x+$y" +repage \
      -filter box -resize "647x338!" "$work/screen.png"
    x=0 y=0
  fi
  out=$("$reader" "$work/screen.png" "$x" "$y" "$cards")
  # A place that matches no picture well is no card: the window is covered.
  awk -v d="${out##* }" 'BEGIN {exit !(d < 40)}' || { echo "unreadable"; return; }
  echo "${out% *}"
}
# Waits (up to $3 tries, 50 by default, five a second) until the cards on the
# screen differ from $2, and prints them.
wait_cards_change() {
  local id=$1 before=$2 tries=${3:-50} now i
  for ((i = 0; i < tries; i++)); do
    now=$(read_cards "$id")
    if [[ $now != "$before" && $now != unreadable ]]; then echo "$now"; return 0; fi
    sleep 0.2
  done
  return 1
}
# Deals (F2, at least once) until quorvel-solve, installed beside the game,
# finds between $1 and $2 answers; sets deal to the cards and answers to the
# answers, in quorvel-solve's order, and adds each deal to deals_dealt.
deals_dealt=0
deal_with_answers() {
  local low=$1 high=$2 tries dealt
  for ((tries = 0; tries < 60; tries++)); do
    key F2
    dealt=$(wait_cards_change "$main" "${deal[*]:-}") || fail "F2 dealt no new cards"
    ((++deals_dealt))
    read -r -a deal <<<"$dealt"
    mapfile -t answers < <("$prefix/games/quorvel-solve" "${deal[@]}" 2>/dev/null || true)
    ((${#answers[@]} >= low && ${#answers[@]} <= high)) && return 0
  done
  fail "no deal with $low to $high answers in 60 deals"
}
# The level of the cards $@ by the installed quorvel-solve: easy, medium,
# hard, or none.
level_of() {
  local out
  out=$("$prefix/games/quorvel-solve" --level "$@" 2>/dev/null) || { echo none; return; }
  echo "${out%%$'\t'*}"
}
# The faces of cards $@ (Cards[0], the rightmost, first, as read_cards reads
# them) as the record lists them, from the left of the table: A 5 J 10.
faces() {
  local out=() v
  for v in "$@"; do
    case $v in 1) v=A ;; 11) v=J ;; 12) v=Q ;; 13) v=K ;; esac
    out=("$v" "${out[@]}")
  done
  echo "${out[*]}"
}
