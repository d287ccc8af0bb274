#!/usr/bin/env bash
# The deal menu of the installed game in a real X server, as a person uses
# it from the keyboard: the hard level chosen, three deals, each hard by the
# installed quorvel-solve; four chosen cards dealt as typed, a bad entry
# refused first; a right answer, and the next deal hard again, its hint box
# naming the level. Once in Chinese, once in English.
#   deals.sh PREFIX CARD_DIR READER
# PREFIX is an installed tree (games/quorvel, games/quorvel-solve); CARD_DIR
# holds the card pictures 100.bmp to 113.bmp; READER reads the cards off a
# screenshot. With E2E_SHOTS set, screenshots of the open menu, the dialog
# with its error and a level on the table are saved as $E2E_SHOTS-*.png.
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
  import -window root "${E2E_SCREENSHOT:-/tmp/quorvel-e2e-deals-failure.png}" 2>/dev/null &&
    echo "   screenshot: ${E2E_SCREENSHOT:-/tmp/quorvel-e2e-deals-failure.png}" >&2
  exit 1
}
step() { echo "-- $*"; }
shot() {
  [[ -n ${E2E_SHOTS:-} ]] || return 0
  sleep 0.3
  import -window root "$E2E_SHOTS-$1.png" && echo "   screenshot: $E2E_SHOTS-$1.png"
}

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
wait_gone() {
  local title=$1 i
  for ((i = 0; i < 300; i++)); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
window_open() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
key() { xdotool key --clearmodifiers "$@"; }
activate() {
  local id=$1 i
  for ((i = 0; i < 100; i++)); do
    [[ $(xdotool getactivewindow 2>/dev/null) == "$id" ]] && return 0
    if ((i % 10 == 0)); then xdotool windowactivate "$id" 2>/dev/null || true; fi
    sleep 0.1
  done
  fail "window $id did not become active"
}
wait_framed() {
  local i
  for ((i = 0; i < 300; i++)); do
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && return 0
    sleep 0.1
  done
  return 1
}

# The four values on the table, Cards[0] first, 0 for a card back, read off
# a screenshot of the 647 x 338 client area below the menu bar.
read_cards() {
  local id=$1 x y h out
  read -r x y h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Height:/ {h = $NF} END {print x, y, h}')
  import -window root "$work/screen.png"
  out=$("$reader" "$work/screen.png" "$x" "$((y + h - 338))" "$cards")
  awk -v d="${out##* }" 'BEGIN {exit !(d < 40)}' || { echo "unreadable"; return; }
  echo "${out% *}"
}
# Waits until the cards differ from $2 and prints them; when the same deal
# came up again (it may), prints the cards after 5 s all the same.
wait_new_cards() {
  local id=$1 before=$2 now i
  for ((i = 0; i < 25; i++)); do
    now=$(read_cards "$id")
    if [[ $now != "$before" && $now != unreadable ]]; then echo "$now"; return 0; fi
    sleep 0.2
  done
  [[ $now != unreadable ]] || return 1
  echo "$now"
}

# The open message box's text, as Ctrl+C copies it: caption, text and
# buttons between dashed lines; sets box_message to the text.
read_box() {
  local text rule=---------------------------
  printf '' | xclip -selection clipboard
  key ctrl+c
  sleep 0.3
  text=$(xclip -o -selection clipboard 2>/dev/null || true)
  box_message=$(awk -v r=$rule '$0 == r {n++; next} n == 2' <<<"$text")
}

# The level of the cards $@ by the installed quorvel-solve: easy, medium,
# hard, or none.
level_of() {
  local out
  out=$("$prefix/games/quorvel-solve" --level "$@" 2>/dev/null) || { echo none; return; }
  echo "${out%%$'\t'*}"
}

start_game() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$prefix/games/quorvel" >"$work/game.log" 2>&1 &
  game=$!
  pids+=($game)
  main=$(wait_window Tavolux 60) || fail "the main window did not appear"
  wait_framed "$main" || fail "the window manager did not frame the main window"
  activate "$main"
}

# One round in the language the game was started in. $1: Chinese or English.
play_round() {
  local language=$1 dialog correct hint level_name quit dealt answer i
  local -a deal
  if [[ $language == Chinese ]]; then
    dialog=自选四张牌 correct=正确 hint=参考答案 quit=系统询问 level_name="难度：困难。"
  else
    dialog="Choose cards" correct=Correct hint=Hint quit=Confirm level_name=$'\n'"Level: Hard."
  fi
  dealt=$(read_cards "$main")
  [[ $dealt == "0 0 0 0" ]] || fail "expected four card backs, read $dealt"

  step "$language: Alt+D opens the deal menu, H picks hard"
  key alt+d
  shot "menu-$language"
  key h
  sleep 0.3

  step "$language: three deals by F2, each hard by quorvel-solve"
  for ((i = 1; i <= 3; i++)); do
    key F2
    dealt=$(wait_new_cards "$main" "$dealt") || fail "F2 dealt no cards"
    read -r -a deal <<<"$dealt"
    echo "   deal $i: ${deal[*]}: $(level_of "${deal[@]}")"
    [[ $(level_of "${deal[@]}") == hard ]] || fail "deal $i under hard is ${deal[*]}, which is $(level_of "${deal[@]}")"
  done
  shot "level-$language"

  step "$language: choose cards: a bad entry is refused, the dialog stays; then 3 3 8 8"
  key alt+d
  sleep 0.3
  key c
  wait_window "$dialog" >/dev/null || fail "no window titled $dialog"
  sleep 0.3
  xdotool type --delay 50 "3 3 8 X"
  key Return
  sleep 0.5
  shot "dialog-$language"
  window_open "$dialog" || fail "the dialog closed on a bad entry"
  key ctrl+a BackSpace
  xdotool type --delay 50 "3 3 8 8"
  key Return
  wait_gone "$dialog" || fail "OK did not close the dialog"
  dealt=$(wait_new_cards "$main" "$dealt") || fail "the chosen cards are not on the table"
  [[ $dealt == "3 3 8 8" ]] || fail "chose 3 3 8 8, the table shows $dealt"
  echo "   on the table: $dealt"

  step "$language: a right answer, and the next deal is hard again"
  answer=$("$prefix/games/quorvel-solve" 3 3 8 8 | head -n 1)
  xdotool type --delay 50 "$answer"
  key Return
  wait_window "$correct" >/dev/null || fail "no success box for $answer"
  sleep 0.2
  key Return
  wait_gone "$correct" || fail "the success box did not close"
  dealt=$(wait_new_cards "$main" "$dealt") || fail "no deal after the right answer"
  read -r -a deal <<<"$dealt"
  echo "   next deal: ${deal[*]}: $(level_of "${deal[@]}")"
  [[ $(level_of "${deal[@]}") == hard ]] || fail "the deal after the chosen cards is ${deal[*]}, which is $(level_of "${deal[@]}")"

  step "$language: the hint's first box names the level"
  key F3
  wait_window "$hint" >/dev/null || fail "F3 showed no hint"
  sleep 0.2
  read_box
  key Return
  wait_gone "$hint" || fail "the hint box did not close"
  echo "   $box_message"
  [[ $box_message == *"$level_name" ]] || fail "the hint box does not end with '$level_name': $box_message"

  step "$language: closing with OK ends the game"
  key alt+F4
  wait_window "$quit" >/dev/null || fail "closing did not ask"
  sleep 0.2
  key Return
  for ((i = 0; i < 100; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end after OK"
  set +e; wait "$game"; local rc=$?; set -e
  [[ $rc == 0 ]] || fail "exit code $rc"
}

step "start Xvfb with a window manager"
start_xvfb 1280x1024 || fail "Xvfb did not start"
pids+=("$XVFB_PID")
openbox >"$work/wm.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for ((i = 0; i < 300; i++)); do wm_ready && break; sleep 0.1; done
wm_ready || fail "the window manager did not start"
unset QT_QPA_PLATFORM

step "the game in Chinese (LANGUAGE=zh_CN)"
start_game LANGUAGE=zh_CN LANG=C.UTF-8
play_round Chinese

step "the game in English (LANG=en_US.UTF-8)"
start_game LANG=en_US.UTF-8
play_round English
echo "the deal menu played through"
