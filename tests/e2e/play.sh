#!/usr/bin/env bash
# Plays the installed game in a real X server as a person would: keys and
# typing through xdotool, windows found by their titles, cards read off a
# screenshot, message boxes read through Ctrl+C. One game in Chinese, one in
# English.
#   play.sh PREFIX CARD_DIR READER
# PREFIX is an installed tree (games/quorvel, games/quorvel-solve); CARD_DIR holds
# the card pictures 100.bmp to 113.bmp; READER reads the cards off a screenshot.
set -euo pipefail

prefix=$1
cards=$2
reader=$3
source "$(dirname "$0")/lib.sh"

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
# Types answer $1 with Enter, and closes the success box (titled $2, 正确 by
# default) that it must bring.
play_answer() {
  local title=${2:-正确}
  xdotool type --delay 50 "$1"
  key Return
  wait_box "$title" >/dev/null || fail "no success box for $1"
  key Return
  wait_gone "$title" || fail "the success box did not close"
}

# What a player types for each card: J, Q and K count as 1.
as_typed() {
  local out=()
  for v in "$@"; do ((v > 10)) && out+=(1) || out+=("$v"); done
  echo "${out[*]}"
}

# Waits for the box titled $1 (its caption drawn), reads it, and fails unless
# its text is exactly $2; Enter closes it.
expect_box() {
  local title=$1 message=$2
  wait_box "$title" >/dev/null || fail "no box titled $title (expected: $message)"
  read_box
  [[ $box_title == "$title" ]] || fail "the box titled $title copies its title as '$box_title'"
  [[ $box_message == "$message" ]] || fail "the box $title reads '$box_message', expected '$message'"
  echo "   $title: $box_message [$box_buttons]"
  key Return
  wait_gone "$title" || fail "the box $title did not close"
}

# Saves the main window's menu bar (the strip above the client area) from a
# screenshot into $2.
save_menu_bar() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${w}x$((h - 338))+$x+$y" +repage "$2"
}
# How many pixels differ between two pictures of the same size ("size" when
# the sizes differ).
pixels_differ() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $n =~ ^[0-9]+$ ]] && echo "$n" || echo size
}

# Prints a line for each division in expression $1 that drops a remainder,
# evaluated by the game's rules (integer division, * and / before + and -,
# left to right): the division as written (its whole dividend: 2*7/3,
# (1+3)/8), the same with values (14/3, 4/8) and the quotient, separated by
# tabs.
dropped_remainders() {
  awk -v e="$1" '
    function peek() { return substr(e, p, 1) }
    function primary(   v) {
      if (peek() == "(") { p++; v = sum(); p++; return v }
      v = 0
      while (peek() ~ /[0-9]/) { v = v * 10 + substr(e, p, 1); p++ }
      return v
    }
    function product(   v, r, op, from) {
      from = p
      v = primary()
      while (peek() == "*" || peek() == "/") {
        op = peek(); p++; r = primary()
        if (op == "*") { v *= r; continue }
        if (v % r) { print substr(e, from, p - from) "\t" v "/" r "\t" int(v / r) }
        v = int(v / r)
      }
      return v
    }
    function sum(   v, r, op) {
      v = product()
      while (peek() == "+" || peek() == "-") { op = peek(); p++; r = product(); v = op == "+" ? v + r : v - r }
      return v
    }
    BEGIN { p = 1; sum() }'
}
# Checks the lines of a hint box after the answer ($2, one per line) against
# the divisions of answer $1 that drop a remainder: one line for each, in the
# order of working them out (a division inside another first). Each names
# the division and its quotient, and the two numbers divided when the
# division is more than those: "(3+8)/3 is 11/3, which gives 3: division
# drops the remainder.", "3/8 gives 0 here: ...", and the same in Chinese. $3
# is the language, $4 says in the failure which box it is.
check_remainder_lines() {
  local answer=$1 lines=$2 language=$3 where=$4 written valued quotient expected
  local -a found=() wanted=()
  mapfile -t found < <(grep -v '^$' <<<"$lines" || true)
  while IFS=$'\t' read -r written valued quotient; do
    if [[ $language == English && $written == "$valued" ]]; then
      expected="$written gives $quotient here: division drops the remainder."
    elif [[ $language == English ]]; then
      expected="$written is $valued, which gives $quotient: division drops the remainder."
    elif [[ $written == "$valued" ]]; then
      expected="这里${written}得${quotient}：除法舍去余数。"
    else
      expected="这里${written}即${valued}，得${quotient}：除法舍去余数。"
    fi
    wanted+=("$expected")
  done < <(dropped_remainders "$answer")
  [[ "${found[*]}" == "${wanted[*]}" && ${#found[@]} == "${#wanted[@]}" ]] ||
    fail "$where ($answer): the lines after the answer read '${found[*]}', expected '${wanted[*]}'"
}

# The sentence after the count in the hint's first box: the level of the
# cards $2... by quorvel-solve, in language $1.
level_sentence() {
  local language=$1 level
  shift
  level=$(level_of "$@")
  if [[ $language == Chinese ]]; then
    case $level in easy) echo $'\n'"难度：简单。" ;; medium) echo $'\n'"难度：中等。" ;; *) echo $'\n'"难度：困难。" ;; esac
  else
    echo $'\n'"Level: ${level^}."
  fi
}

# A deal with 2 to 4 answers and no card counted 1 (A, J, Q or K). The hint
# counts answers that differ only in where a spare 1 multiplies or divides as
# one way; without a 1 its ways are quorvel-solve's answers, one for one.
deal_for_hint() {
  local tries card one
  for ((tries = 0; tries < 20; tries++)); do
    deal_with_answers 2 4
    one=0
    for card in "${deal[@]}"; do
      if ((card == 1 || card > 10)); then one=1; fi
    done
    ((one)) || return 0
  done
  fail "no deal with 2 to 4 answers and no A, J, Q or K in 20 tries"
}

# The hint that lists every answer: the first F3 of a deal counts the
# answers, each further F3 shows the next one in quorvel-solve's order (with a
# line for each division that drops a remainder), and after the last it starts
# again at the first. Goes through every answer of one deal twice, then types
# the last one shown. $1 is Chinese or English, the language the game speaks.
hint_cycle() {
  local language=$1 n k pass title correct shown expected
  deal_for_hint
  n=${#answers[@]}
  echo "   cards ${deal[*]}: $n answers: ${answers[*]}"
  if [[ $language == Chinese ]]; then
    title=参考答案 correct=正确
    expected="这四张牌各用一次可以凑出24点，共有${n}种解法。"$'\n'"再按F3依次查看每种解法。"
  else
    title=Hint correct=Correct
    expected="These four cards make 24 with each card used once, in $n ways."$'\n'"Press F3 again to see them one by one."
  fi
  key F3
  wait_box "$title" >/dev/null || fail "F3 showed no hint"
  read_box
  expected+=$(level_sentence "$language" "${deal[@]}")
  [[ $box_message == "$expected" ]] ||
    fail "the first hint of a deal reads '$box_message'; the hint that lists every answer expects '$expected'"
  key Return
  wait_gone "$title" || fail "the hint box did not close"
  for pass in 1 2; do
    for ((k = 1; k <= n; k++)); do
      key F3
      wait_box "$title" >/dev/null || fail "pass $pass: F3 showed no hint $k of $n"
      read_box
      key Return
      wait_gone "$title" || fail "the hint box did not close"
      if [[ $language == Chinese ]]; then
        expected="第${k}种解法（共${n}种）：${answers[k - 1]}=24"
      else
        expected="Answer $k of $n: ${answers[k - 1]}=24"
      fi
      [[ $(head -n 1 <<<"$box_message") == "$expected" ]] ||
        fail "pass $pass, hint $k of $n reads '$box_message', expected '$expected' first"
      # One more line for each division that drops a remainder.
      check_remainder_lines "${answers[k - 1]}" "$(tail -n +2 <<<"$box_message")" "$language" \
        "pass $pass, hint $k of $n"
      echo "   $box_message" | head -n 1
      shown=$(head -n 1 <<<"$box_message")
    done
  done
  shown=${shown##*[:：]}
  shown=${shown#" "}
  echo "   typing the last answer shown: $shown"
  play_answer "${shown%=24}" "$correct"
}

step "start Xvfb with a window manager"
start_desktop 1280x1024

step "start the game in Chinese (LANGUAGE=zh_CN)"
start_game LANGUAGE=zh_CN LANG=C.UTF-8
save_menu_bar "$main" "$work/menu-chinese.png"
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
hinted=
for ((tries = 0; tries < 20; tries++)); do
  key F3
  wait_box 参考答案 >/dev/null || fail "F3 showed no hint"
  first=$(copied_text)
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
  # The answer ends its line, after a label or alone.
  hinted=$(copied_text | grep -o '[0-9()+*/-]*=24$' | head -n 1 || true)
  key Return
  wait_gone 参考答案 || fail "the answer box did not close"
  break
done
[[ -n $hinted ]] || fail "no answer shown in 20 deals"
echo "   hint: $hinted"
play_answer "${hinted%=24}"

grep -q 再按F3 <<<"$first" || fail "the first hint reads: $first"
step "F3 through every answer of one deal, twice, then the last one shown"
hint_cycle Chinese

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
wait_game_ends "the game"

step "the game in English (LANG=en_US.UTF-8, no LANGUAGE): its menu bar is not the Chinese one"
start_game LANG=en_US.UTF-8
wait_centred "$main" || fail "the English main window is not centred with its frame"
save_menu_bar "$main" "$work/menu-english.png"
differ=$(pixels_differ "$work/menu-chinese.png" "$work/menu-english.png")
echo "   menu bar: $differ pixels differ from the Chinese one"
[[ $differ == size ]] || ((differ > 100)) || fail "the English game's menu bar looks like the Chinese one"
backs=$(read_cards "$main")
[[ $backs == "0 0 0 0" ]] || fail "expected four card backs, read $backs"
deal=()

step "English: F1 shows Rules, Alt+C (its &Close) closes it"
key F1
rules=$(wait_box Rules) || fail "F1 showed no window titled Rules"
activate "$rules"
key alt+c
wait_gone Rules || fail "Alt+C did not close the rules window"
activate "$main"

step "English: a wrong value is an Error"
deal_with_answers 1 1000
read -r -a typed <<<"$(as_typed "${deal[@]}")"
xdotool type --delay 50 "${typed[0]}*${typed[1]}*${typed[2]}*${typed[3]}*0+13"
key Return
expect_box Error "Your expression makes 13, not 24."
[[ $box_buttons == OK ]] || fail "the error box's button reads '$box_buttons'"
for ((i = 0; i < 30; i++)); do key BackSpace; done

step "English: a right answer is Correct"
echo "   cards ${deal[*]}: ${answers[0]}"
xdotool type --delay 50 "${answers[0]}"
key Return
expect_box Correct "Success!"
after=$(wait_cards_change "$main" "${deal[*]}") || fail "the cards did not change after a right answer"
read -r -a deal <<<"$after"

step "English: F3 gives the Hint"
deal_for_hint
n=${#answers[@]}
key F3
wait_box Hint >/dev/null || fail "F3 showed no box titled Hint"
read_box
key Return
wait_gone Hint || fail "the hint box did not close"
echo "   Hint: $box_message"
hint_count="These four cards make 24 with each card used once, in $n ways."
[[ $box_message == "$hint_count"$'\n'"Press F3 again to see them one by one.$(level_sentence English "${deal[@]}")" ]] ||
  fail "the first hint for ${deal[*]} ($n answers) reads '$box_message'"

step "English: F3 through every answer of one deal, twice, then the last one shown"
hint_cycle English

step "English: Alt+A (its &A) shows About"
activate "$main"
key alt+a
wait_box About >/dev/null || fail "Alt+A showed no window titled About"
key Return
wait_gone About || fail "Enter did not close the About window"

step "English: closing asks to Confirm; OK ends the program with exit code 0"
activate "$main"
key alt+F4
expect_box Confirm "Do you want to quit the game?"
[[ $box_buttons == "OK   Cancel" ]] || fail "the question's buttons read '$box_buttons'"
wait_game_ends "the English game"

step "a window manager that frames the window late: the frame still ends centred"
# Openbox is paused from before the game starts until half a second after the
# game has created its window, so the window is shown well before it has a
# frame; centring it then would leave the frame half a title bar off.
kill -STOP "$wm"
# No language set: the game speaks Chinese.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$prefix/games/quorvel" >"$work/game.log" 2>&1 &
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
activate "$main"
save_menu_bar "$main" "$work/menu-none.png"
differ=$(pixels_differ "$work/menu-chinese.png" "$work/menu-none.png")
[[ $differ == 0 ]] || fail "with no language set the menu bar is not the Chinese one ($differ pixels differ)"
echo "   no language set: the menu bar is the Chinese one"
kill "$game"
echo "the game played through"
