#!/usr/bin/env bash
# Plays the installed game in a real X server as a person would: keys and
# typing through xdotool, windows found by their titles, cards read off a
# screenshot.
#   play.sh PREFIX CARD_DIR READER
# PREFIX is an installed tree (games/quorvel, games/quorvel-solve); CARD_DIR holds
# the card pictures 100.bmp to 113.bmp; READER reads the cards off a screenshot.
set -euo pipefail

prefix=$1
cards=$2
reader=$3
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/../support/xvfb.sh"
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -s $work/game.log ]] && sed 's/^/   game: /' "$work/game.log" >&2
  import -window root "${E2E_SCREENSHOT:-/tmp/quorvel-e2e-failure.png}" 2>/dev/null &&
    echo "   screenshot: ${E2E_SCREENSHOT:-/tmp/quorvel-e2e-failure.png}" >&2
  exit 1
}
step() { echo "-- $*"; }

# Waits (up to $2 seconds) until a visible window with the exact title $1
# exists, and prints its id.
wait_window() {
  local title=$1 limit=${2:-30} id i
  for ((i = 0; i < limit * 10; i++)); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [[ -n $id ]]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until no visible window has the exact title $1.
wait_gone() {
  local title=$1 i
  for ((i = 0; i < 300; i++)); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
count_windows() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}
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

# Prints "x y width height" of the frame that the window manager put around
# window $1 (the ancestor that is a child of the root window).
frame_geometry() {
  local id=$1 parent root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while :; do
    parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ {print $4}')
    [[ -z $parent || $parent == "$root" ]] && break
    id=$parent
  done
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
# Whether window $1's frame, title bar included, stands in the middle of the
# 1280 x 1024 screen: the gaps left and right, and above and below, differ by
# 2 pixels at most.
frame_centred() {
  local x y w h
  read -r x y w h < <(frame_geometry "$1")
  local left=$x right=$((1280 - x - w)) top=$y bottom=$((1024 - y - h))
  echo "   frame ${w}x${h}: gaps left $left right $right above $top below $bottom"
  ((left - right <= 2 && right - left <= 2 && top - bottom <= 2 && bottom - top <= 2))
}
# Waits (3 s at most) until window $1 is centred with its frame.
wait_centred() {
  local i
  for ((i = 0; i < 30; i++)); do
    frame_centred "$1" >/dev/null && { frame_centred "$1"; return 0; }
    sleep 0.1
  done
  frame_centred "$1"
  return 1
}
# Whether the window manager drew window $1's caption: its title bar, between
# the window icon at the left and the buttons at the right, holds the white
# pixels of the caption's text.
caption_drawn() {
  local id=$1 fx fy fw fh cy white
  read -r fx fy fw fh < <(frame_geometry "$id")
  cy=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $NF}')
  import -window root "$work/caption.png"
  white=$(convert "$work/caption.png" -crop "$((fw - 82))x$((cy - fy - 4))+$((fx + 22))+$((fy + 2))" +repage \
            -fx 'r > 0.9 && g > 0.9 && b > 0.9 ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:)
  echo "   caption of $(xdotool getwindowname "$id"): $white text pixels in a ${fw}-pixel frame"
  ((white > 0))
}
# Waits for the box with title $1, checks that its caption shows, and prints its id.
wait_box() {
  local id
  id=$(wait_window "$1") || return 1
  sleep 0.2 # the window manager draws the title bar after mapping the box
  caption_drawn "$id" >&2 || fail "the caption $1 is not drawn"
  echo "$id"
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
no_window() { [[ $(count_windows "$1") == 0 ]]; }
# Types answer $1 with Enter, and closes the success box that it must bring.
play_answer() {
  xdotool type --delay 50 "$1"
  key Return
  wait_box 正确 >/dev/null || fail "no success box for $1"
  key Return
  wait_gone 正确 || fail "the success box did not close"
}

# The main window's client area sits below the menu bar: 647 x 338 pixels.
# Prints the four values, Cards[0] first, 0 for a card back.
read_cards() {
  local id=$1 x y h out
  # xwininfo knows where the window manager's frame put the window.
  read -r x y h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Height:/ {h = $NF} END {print x, y, h}')
  import -window root "$work/screen.png"
  out=$("$reader" "$work/screen.png" "$x" "$((y + h - 338))" "$cards")
  # A place that matches no picture well is no card: the window is covered.
  awk -v d="${out##* }" 'BEGIN {exit !(d < 40)}' || { echo "unreadable"; return; }
  echo "${out% *}"
}
# Waits until the cards on the screen differ from $2 and prints them.
wait_cards_change() {
  local id=$1 before=$2 now i
  for ((i = 0; i < 50; i++)); do
    now=$(read_cards "$id")
    if [[ $now != "$before" && $now != unreadable ]]; then echo "$now"; return 0; fi
    sleep 0.2
  done
  return 1
}

# What a player types for each card: J, Q and K count as 1.
as_typed() {
  local out=()
  for v in "$@"; do ((v > 10)) && out+=(1) || out+=("$v"); done
  echo "${out[*]}"
}

step "start Xvfb with a window manager"
start_xvfb 1280x1024 || fail "Xvfb did not start"
pids+=("$XVFB_PID")
echo "   display $DISPLAY"
openbox >"$work/wm.log" 2>&1 &
wm=$!
pids+=($wm)
# A window mapped while the window manager is still starting can stay
# unmapped: wait until it has announced itself on the root window.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for ((i = 0; i < 300; i++)); do wm_ready && break; sleep 0.1; done
wm_ready || fail "the window manager did not start"

step "start the game"
unset QT_QPA_PLATFORM
"$prefix/games/quorvel" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
main=$(wait_window Tavolux 60) || fail "the main window did not appear"
wait_framed "$main" || fail "the window manager did not frame the main window"
activate "$main"
wait_centred "$main" || fail "the main window is not centred with its frame"
backs=$(read_cards "$main")
[[ $backs == "0 0 0 0" ]] || fail "expected four card backs, read $backs"

step "F2 deals"
key F2
dealt=$(wait_cards_change "$main" "$backs") || fail "F2 dealt no cards"
read -r -a deal <<<"$dealt"
echo "   dealt: ${deal[*]}"

step "Tab moves the focus; Enter presses the focused button"
key Tab
holds_for 1 no_window 系统提示 || fail "Tab brought the character warning"
key Tab
key Return
dealt=$(wait_cards_change "$main" "${deal[*]}") || fail "Enter on 开始游戏 dealt no new cards"
read -r -a deal <<<"$dealt"
echo "   dealt again: ${deal[*]}"
key shift+Tab shift+Tab

step "a letter brings the character warning"
xdotool type --delay 50 a
wait_box 系统提示 >/dev/null || fail "no warning for a letter"
key Return
wait_gone 系统提示 || fail "the warning did not close"

step "a wrong value is an error"
read -r -a typed <<<"$(as_typed "${deal[@]}")"
xdotool type --delay 50 "${typed[0]}*${typed[1]}*${typed[2]}*${typed[3]}*0"
key Return
wait_box 错误 >/dev/null || fail "no error box for a wrong expression"
key Return
wait_gone 错误 || fail "the error box did not close"
for ((i = 0; i < 30; i++)); do key BackSpace; done

step "a right answer"
# quorvel-solve, installed beside the game, answers the deal by the game's rules.
answer=
for ((tries = 0; tries < 20; tries++)); do
  answer=$("$prefix/games/quorvel-solve" "${deal[@]}" 2>/dev/null | head -n 1 || true)
  [[ -n $answer ]] && break
  echo "   no answer for ${deal[*]}: deal again"
  key F2
  dealt=$(wait_cards_change "$main" "${deal[*]}") || fail "F2 dealt no new cards"
  read -r -a deal <<<"$dealt"
done
[[ -n $answer ]] || fail "no solvable deal in 20 tries"
echo "   cards ${deal[*]}: $answer"
play_answer "$answer"
after=$(wait_cards_change "$main" "${deal[*]}") || fail "the cards did not change after a right answer"
echo "   new deal: $after"

step "F3 twice gives an answer, and the game takes it"
# The box's text, as Ctrl+C in a message box copies it.
box_text() {
  printf '' | xclip -selection clipboard
  key ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
hinted=
for ((tries = 0; tries < 20; tries++)); do
  key F3
  wait_box 参考答案 >/dev/null || fail "F3 showed no hint"
  first=$(box_text)
  key Return
  wait_gone 参考答案 || fail "the hint box did not close"
  if grep -q 凑不出 <<<"$first"; then
    echo "   no answer for this deal: deal again"
    key F2
    sleep 0.5
    continue
  fi
  grep -q 各用一次可以凑出24点 <<<"$first" || fail "the first hint reads: $first"
  key F3
  wait_box 参考答案 >/dev/null || fail "the second F3 showed no answer"
  hinted=$(box_text | grep -o '^[0-9()+*/-]*=24$' | head -n 1 || true)
  key Return
  wait_gone 参考答案 || fail "the answer box did not close"
  break
done
[[ -n $hinted ]] || fail "no answer shown in 20 deals"
echo "   hint: $hinted"
play_answer "${hinted%=24}"

step "F1 shows the rules, once"
key F1
rules=$(wait_window 游戏规则) || fail "F1 showed no rules window"
wait_centred "$rules" || fail "the rules window is not centred with its frame"
activate "$main"
key F1
one_rules_window() { [[ $(count_windows 游戏规则) == 1 ]]; }
holds_for 1 one_rules_window || fail "F1 twice gave $(count_windows 游戏规则) rules windows"

step "Alt+A shows About, Enter closes it"
activate "$main"
key alt+a
about=$(wait_window 关于) || fail "Alt+A showed no About window"
wait_centred "$about" || fail "the About window is not centred with its frame"
key Return
wait_gone 关于 || fail "Enter did not close the About window"

step "closing asks; Cancel keeps the game"
activate "$main"
key alt+F4
wait_box 系统询问 >/dev/null || fail "closing did not ask"
key Escape
wait_gone 系统询问 || fail "the question did not close"
holds_for 1 kill -0 "$game" || fail "the game ended on Cancel"
[[ $(count_windows Tavolux) == 1 ]] || fail "the main window is gone after Cancel"

step "closing with OK ends the program with exit code 0"
activate "$main"
key alt+F4
wait_window 系统询问 >/dev/null || fail "closing did not ask the second time"
key Return
for ((i = 0; i < 100; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end after OK"
set +e; wait "$game"; rc=$?; set -e
[[ $rc == 0 ]] || fail "exit code $rc"

step "a window manager that frames the window late: the frame still ends centred"
# Openbox is paused from before the game starts until half a second after the
# game has created its window, so the window is shown well before it has a
# frame; centring it then would leave the frame half a title bar off.
kill -STOP "$wm"
"$prefix/games/quorvel" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
created=
for ((i = 0; i < 600; i++)); do
  created=$(xdotool search --name '^Tavolux$' 2>/dev/null | head -n 1 || true)
  [[ -n $created ]] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
kill -CONT "$wm"
[[ -n $created ]] || fail "the game created no window"
main=$(wait_window Tavolux 60) || fail "the main window did not appear after the pause"
wait_framed "$main" || fail "the window manager did not frame the main window after the pause"
wait_centred "$main" || fail "the main window is not centred with its frame when framed late"
kill "$game"
echo "the game played through"
