#!/usr/bin/env bash
# lib.sh finds windows by their exact titles, Chinese ones too, when the game
# runs under LANG=zh_CN.UTF-8 alone, a locale that need not be generated
# (Qt then writes the title in a form that xdotool's --name never matches):
# the character warning 系统提示 and the question 系统询问 are found, counted,
# read and awaited gone, and 提示, a part of the first title, is no window.
#   lib-titles.sh PREFIX
# PREFIX is an installed tree (games/quorvel).
set -euo pipefail

prefix=$1
source "$(dirname "$0")/lib.sh"

step "start Xvfb with a window manager"
start_desktop 1024x768

step "the game under LANG=zh_CN.UTF-8, no other language setting"
start_game LANG=zh_CN.UTF-8

step "a letter after a deal brings the warning 系统提示"
key F2
sleep 0.5
xdotool type --delay 50 a
warning=$(wait_window 系统提示 30) || fail "no window titled 系统提示"
[[ $(count_windows 系统提示) == 1 ]] || fail "$(count_windows 系统提示) windows titled 系统提示, expected 1"
no_window 提示 || fail "提示 matched a window: titles are not compared whole"
activate "$warning"
read_box
[[ $box_title == 系统提示 && $box_message == 请输入合法字符! ]] ||
  fail "the warning reads '$box_title' / '$box_message'"
echo "   found $warning: $box_title / $box_message"
key Return
wait_gone 系统提示 || fail "the warning did not close"

step "closing asks in the box 系统询问; OK ends the game"
activate "$main"
key alt+F4
question=$(wait_window 系统询问) || fail "no window titled 系统询问"
activate "$question"
key Return
wait_gone 系统询问 || fail "the question did not close"
wait_game_ends "the game"
