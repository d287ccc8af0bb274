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
source "$(dirname "$0")/lib.sh"

shot() {
  [[ -n ${E2E_SHOTS:-} ]] || return 0
  sleep 0.3
  import -window root "$E2E_SHOTS-$1.png" && echo "   screenshot: $E2E_SHOTS-$1.png"
}

window_open() { ! no_window "$1"; }
# Waits (5 s at most) until the cards differ from $2 and prints them; when the
# same deal came up again (it may), prints the cards all the same.
wait_new_cards() {
  local now
  wait_cards_change "$1" "$2" 25 && return 0
  now=$(read_cards "$1")
  [[ $now != unreadable ]] || return 1
  echo "$now"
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
  # read_cards reads the rightmost card first: 3 3 8 8 from the left.
  [[ $dealt == "8 8 3 3" ]] || fail "chose 3 3 8 8, the table shows $dealt from the right"
  echo "   on the table: $dealt"

  step "$language: a right answer, and the next deal is hard again"
  answer=$("$prefix/games/quorvel-solve" 3 3 8 8 | head -n 1)
  xdotool type --delay 50 "$answer"
  key Return
  close_box "$correct"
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
  close_box "$quit"
  wait_game_ends "the game"
}

step "start Xvfb with a window manager"
start_desktop 1280x1024

step "the game in Chinese (LANGUAGE=zh_CN)"
start_game LANGUAGE=zh_CN LANG=C.UTF-8
play_round Chinese

step "the game in English (LANG=en_US.UTF-8)"
start_game LANG=en_US.UTF-8
play_round English
echo "the deal menu played through"
