#!/usr/bin/env bash
# The usual rules in the installed game in a real X server, from the keyboard:
# Alt+D, U chooses them; the cards 3 3 8 8 are chosen; 8/(3-8/3), which the
# game's own rules make 8, is right; the hint's answer names its fraction.
# Once in Chinese, once in English.
#   usual.sh PREFIX CARD_DIR READER
set -euo pipefail

prefix=$1
cards=$2
reader=$3
source "$(dirname "$0")/lib.sh"

# One round in the language the game was started in. $1: Chinese or English.
play_round() {
  local language=$1 dialog correct success hint fraction quit dealt
  if [[ $language == Chinese ]]; then
    dialog=自选四张牌 correct=正确 success=成功! hint=参考答案 quit=系统询问
    fraction=8/3不是整数：通常规则保留分数。
  else
    dialog="Choose cards" correct=Correct success=Success! hint=Hint quit=Confirm
    fraction="8/3 is not whole: the usual rules keep fractions."
  fi

  step "$language: Alt+D, U chooses the usual rules; Alt+D, C deals 3 3 8 8"
  key alt+d
  sleep 0.3
  key u
  sleep 0.3
  key alt+d
  sleep 0.3
  key c
  wait_window "$dialog" >/dev/null || fail "no window titled $dialog"
  sleep 0.3
  xdotool type --delay 50 "3 3 8 8"
  key Return
  wait_gone "$dialog" || fail "OK did not close the dialog"
  dealt=$(wait_cards_change "$main" "0 0 0 0") || fail "the chosen cards are not on the table"
  [[ $dealt == "8 8 3 3" ]] || fail "chose 3 3 8 8, the table shows $dealt from the right"

  step "$language: the hint's answer names its fractional step"
  key F3
  close_box "$hint"
  key F3
  wait_window "$hint" >/dev/null || fail "the second F3 showed no hint"
  sleep 0.2
  read_box
  key Return
  wait_gone "$hint" || fail "the hint box did not close"
  echo "   $box_message"
  [[ $box_message == *"8/(3-8/3)=24"* && $box_message == *"$fraction" ]] ||
    fail "the hint's answer box reads: $box_message"

  step "$language: 8/(3-8/3) is right under the usual rules"
  xdotool type --delay 50 "8/(3-8/3)"
  key Return
  wait_window "$correct" >/dev/null || fail "no box titled $correct"
  sleep 0.2
  read_box
  [[ $box_message == "$success" ]] || fail "the verdict reads: $box_message"
  key Return
  wait_gone "$correct" || fail "the verdict box did not close"

  step "$language: closing with OK ends the game"
  key alt+F4
  close_box "$quit"
  wait_game_ends "the game"
}

step "start Xvfb with a window manager"
start_desktop 1280x1024

step "the game in Chinese (LANG=zh_CN.UTF-8)"
start_game LANG=zh_CN.UTF-8
play_round Chinese

step "the game in English (LANG=en_US.UTF-8)"
start_game LANG=en_US.UTF-8
play_round English
echo "the usual rules played through"
