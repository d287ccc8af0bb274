#!/usr/bin/env bash
# Plays the installed game in a real X server as a person would: keys and
# typing through xdotool, windows found by their titles, cards read off a
# screenshot.
#   play.sh PREFIX CARD_DIR READER
# PREFIX is an installed tree (games/quorvel, games/quorvel-eval); CARD_DIR holds
# the card pictures 100.bmp to 113.bmp; READER reads the cards off a screenshot.
set -euo pipefail

prefix=$1
cards=$2
reader=$3
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/xvfb.sh"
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
    ((i % 10 == 0)) && xdotool windowactivate "$id" 2>/dev/null
    sleep 0.1
  done
  fail "window $id did not become active"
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

# Expressions built from the four values, in every order, with every
# operator and every bracketing; quorvel-eval --cards judges them as the game does.
candidates() {
  local -a v=("$@")
  local perms=(0123 0132 0213 0231 0312 0321 1023 1032 1203 1230 1302 1320
               2013 2031 2103 2130 2301 2310 3012 3021 3102 3120 3201 3210)
  for p in "${perms[@]}"; do
    local a=${v[${p:0:1}]} b=${v[${p:1:1}]} c=${v[${p:2:1}]} d=${v[${p:3:1}]}
    for o1 in + - '*' /; do for o2 in + - '*' /; do for o3 in + - '*' /; do
      echo "$a$o1$b$o2$c$o3$d"
      echo "($a$o1$b)$o2$c$o3$d"
      echo "($a$o1$b$o2$c)$o3$d"
      echo "$a$o1($b$o2$c)$o3$d"
      echo "($a$o1$b)$o2($c$o3$d)"
      echo "$a$o1($b$o2$c$o3$d)"
    done; done; done
  done
}

step "start Xvfb with a window manager"
start_xvfb 1280x1024 || fail "Xvfb did not start"
pids+=("$XVFB_PID")
echo "   display $DISPLAY"
openbox >"$work/wm.log" 2>&1 &
pids+=($!)
# A window mapped while the window manager is still starting can stay
# unmapped: wait until it has announced itself on the root window.
for ((i = 0; i < 100; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

step "start the game"
unset QT_QPA_PLATFORM
"$prefix/games/quorvel" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
main=$(wait_window Tavolux 60) || fail "the main window did not appear"
activate "$main"
backs=$(read_cards "$main")
[[ $backs == "0 0 0 0" ]] || fail "expected four card backs, read $backs"

step "F2 deals"
key F2
dealt=$(wait_cards_change "$main" "$backs") || fail "F2 dealt no cards"
read -r -a deal <<<"$dealt"
echo "   dealt: ${deal[*]}"

step "a letter brings the character warning"
xdotool type --delay 50 a
wait_window 系统提示 >/dev/null || fail "no warning for a letter"
key Return
wait_gone 系统提示 || fail "the warning did not close"

step "a wrong value is an error"
read -r -a typed <<<"$(as_typed "${deal[@]}")"
xdotool type --delay 50 "${typed[0]}*${typed[1]}*${typed[2]}*${typed[3]}*0"
key Return
wait_window 错误 >/dev/null || fail "no error box for a wrong expression"
key Return
wait_gone 错误 || fail "the error box did not close"
for ((i = 0; i < 30; i++)); do key BackSpace; done

step "a right answer"
answer=
for ((tries = 0; tries < 20; tries++)); do
  read -r -a typed <<<"$(as_typed "${deal[@]}")"
  answer=$(paste -d' ' <(candidates "${typed[@]}") \
             <(candidates "${typed[@]}" | "$prefix/games/quorvel-eval" --cards "$(IFS=,; echo "${deal[*]}")") \
           | awk '$2 == "success" && !found {print $1; found = 1}')
  [[ -n $answer ]] && break
  echo "   no answer for ${deal[*]}: deal again"
  key F2
  dealt=$(wait_cards_change "$main" "${deal[*]}") || fail "F2 dealt no new cards"
  read -r -a deal <<<"$dealt"
done
[[ -n $answer ]] || fail "no solvable deal in 20 tries"
echo "   cards ${deal[*]}: $answer"
xdotool type --delay 50 "$answer"
key Return
wait_window 正确 >/dev/null || fail "no success box for $answer"
key Return
wait_gone 正确 || fail "the success box did not close"
after=$(wait_cards_change "$main" "${deal[*]}") || fail "the cards did not change after a right answer"
echo "   new deal: $after"

step "F1 shows the rules, once"
key F1
wait_window 游戏规则 >/dev/null || fail "F1 showed no rules window"
activate "$main"
key F1
one_rules_window() { [[ $(count_windows 游戏规则) == 1 ]]; }
holds_for 1 one_rules_window || fail "F1 twice gave $(count_windows 游戏规则) rules windows"

step "Alt+A shows About, Enter closes it"
activate "$main"
key alt+a
wait_window 关于 >/dev/null || fail "Alt+A showed no About window"
key Return
wait_gone 关于 || fail "Enter did not close the About window"

step "closing asks; Cancel keeps the game"
activate "$main"
key alt+F4
wait_window 系统询问 >/dev/null || fail "closing did not ask"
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
echo "the game played through"
