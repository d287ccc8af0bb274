#!/usr/bin/env bash
# The session record, played in a real X server: three deals (one solved by
# typing, one left with F2 after a hint, one solved by clicking the cards and
# typing only the operators), then F4 opens the record and Ctrl+C copies it;
# the copied rows must say what happened. In Chinese, then in English.
#   record.sh PREFIX CARD_DIR READER
# PREFIX is an installed tree (games/quorvel, games/quorvel-solve); CARD_DIR holds
# the card pictures 100.bmp to 113.bmp; READER reads the cards off a screenshot.
# RECORD_SCALE=2 plays at twice the scale (QT_SCALE_FACTOR) on a larger screen;
# RECORD_SHOTS=/tmp/record saves the record window as /tmp/record-LANGUAGE-SCALEx.png.
set -euo pipefail

prefix=$1
cards=$2
reader=$3
scale=${RECORD_SCALE:-1}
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
  import -window root "${E2E_SCREENSHOT:-/tmp/quorvel-e2e-record-failure.png}" 2>/dev/null &&
    echo "   screenshot: ${E2E_SCREENSHOT:-/tmp/quorvel-e2e-record-failure.png}" >&2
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
wait_gone() {
  local title=$1 i
  for ((i = 0; i < 300; i++)); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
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
# Closes the box titled $1 with Enter.
close_box() {
  wait_window "$1" >/dev/null || fail "no box titled $1"
  sleep 0.2
  key Return
  wait_gone "$1" || fail "the box $1 did not close"
}

# Where the main window's client area (below the menu bar, 647 x 338 at 1x)
# starts on the screen: "x y".
client_origin() {
  xwininfo -id "$1" | awk -v s="$scale" '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Height:/ {h = $NF} END {print x, y + h - 338 * s}'
}
# Prints the four values, Cards[0] first, 0 for a card back. At a scale above
# 1 the screenshot is brought back to 1x first.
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
  awk -v d="${out##* }" 'BEGIN {exit !(d < 40)}' || { echo "unreadable"; return; }
  echo "${out% *}"
}
wait_cards_change() {
  local id=$1 before=$2 now i
  for ((i = 0; i < 50; i++)); do
    now=$(read_cards "$id")
    if [[ $now != "$before" && $now != unreadable ]]; then echo "$now"; return 0; fi
    sleep 0.2
  done
  return 1
}
# Deals with F2 until quorvel-solve finds an answer; sets deal and answers,
# and counts each deal left behind in skipped.
deal_solvable() {
  local tries dealt
  for ((tries = 0; tries < 40; tries++)); do
    key F2
    dealt=$(wait_cards_change "$main" "${deal[*]:-}") || fail "F2 dealt no new cards"
    ((++skipped))
    read -r -a deal <<<"$dealt"
    mapfile -t answers < <("$prefix/games/quorvel-solve" "${deal[@]}" 2>/dev/null || true)
    ((${#answers[@]} > 0)) && return 0
  done
  fail "no deal with an answer in 40 deals"
}
# The faces of cards as the record lists them: A 5 J 10.
faces() {
  local out=() v
  for v in "$@"; do
    case $v in 1) out+=(A) ;; 11) out+=(J) ;; 12) out+=(Q) ;; 13) out+=(K) ;; *) out+=("$v") ;; esac
  done
  echo "${out[*]}"
}
# Clicks card place $1 (0 for Cards[0], the rightmost) in the main window.
click_card() {
  local x y left=(493 333 173 13)
  read -r x y < <(client_origin "$main")
  xdotool mousemove $((x + (left[$1] + 70) * scale)) $((y + 101 * scale)) click 1
}
# Enters answer $1 by clicking a card for each of its numbers, in the order
# they stand, and typing only what stands between them.
click_answer() {
  local answer=$1 i c number=
  local -a used=(0 0 0 0)
  for ((i = 0; i <= ${#answer}; i++)); do
    c=${answer:i:1}
    if [[ $c =~ [0-9] ]]; then number+=$c; continue; fi
    if [[ -n $number ]]; then
      local place found=
      for place in 0 1 2 3; do
        local v=${deal[place]}
        ((v > 10)) && v=1
        if ((used[place] == 0 && v == number)); then found=$place; break; fi
      done
      [[ -n $found ]] || fail "no card left for $number in ${deal[*]} ($answer)"
      used[found]=1
      click_card "$found"
      number=
    fi
    [[ -n $c ]] && xdotool type --delay 50 "$c"
  done
  xdotool mousemove 0 0 # no tooltip over the cards
}
start_game() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG QT_SCALE_FACTOR="$scale" "$@" \
    "$prefix/games/quorvel" >"$work/game.log" 2>&1 &
  game=$!
  pids+=($game)
  main=$(wait_window Tavolux 60) || fail "the main window did not appear"
  activate "$main"
}

# Plays the three deals and checks the copied record. $1 is Chinese or English.
play_session() {
  local language=$1 title correct hint header solvedWord skippedWord playingWord levels
  if [[ $language == Chinese ]]; then
    title=成绩记录 correct=正确 hint=参考答案
    header=$'序号\t牌\t等级\t结果\t用时(秒)\t答错次数\t提示次数'
    solvedWord=已解出 skippedWord=已跳过 playingWord=正在进行 levels='简单|中等|困难|无解'
  else
    title='Session record' correct=Correct hint=Hint
    header=$'#\tCards\tLevel\tResult\tTime (s)\tWrong answers\tHints'
    solvedWord=Solved skippedWord=Skipped playingWord='In play' levels='Easy|Medium|Hard|No solution'
  fi
  deal=()
  skipped=0
  local -a expected=()

  step "$language: a deal solved by typing"
  deal_solvable
  expected=()
  for ((i = 1; i < skipped; i++)); do expected+=("skipped"); done
  local firstCards
  firstCards=$(faces "${deal[@]}")
  echo "   cards ${deal[*]}: ${answers[0]}"
  xdotool type --delay 50 "${answers[0]}"
  key Return
  close_box "$correct"
  expected+=("solved $firstCards 0 0")
  local after
  after=$(wait_cards_change "$main" "${deal[*]}") || fail "no new deal after the right answer"
  read -r -a deal <<<"$after"

  step "$language: a hint, then F2 after two seconds leaves the deal"
  key F3
  close_box "$hint"
  sleep 2.2
  expected+=("skipped $(faces "${deal[@]}") 0 1 2")
  skipped=0
  deal_solvable
  for ((i = 1; i < skipped; i++)); do expected+=("skipped"); done

  step "$language: a deal solved by clicking the cards"
  echo "   cards ${deal[*]}: ${answers[0]}"
  click_answer "${answers[0]}"
  key Return
  close_box "$correct"
  expected+=("solved $(faces "${deal[@]}") 0 0")
  after=$(wait_cards_change "$main" "${deal[*]}") || fail "no new deal after the clicked answer"
  read -r -a deal <<<"$after"
  expected+=("playing $(faces "${deal[@]}")")

  step "$language: F4 opens the record; Ctrl+C copies it"
  key F4
  local record
  record=$(wait_window "$title") || fail "F4 showed no window titled $title"
  activate "$record"
  sleep 0.3
  if [[ -n ${RECORD_SHOTS:-} ]]; then
    import -window "$record" "$RECORD_SHOTS-${language,,}-${scale}x.png"
    echo "   saved $RECORD_SHOTS-${language,,}-${scale}x.png"
  fi
  printf '' | xclip -selection clipboard
  key ctrl+c
  sleep 0.3
  local copied
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  echo "$copied" | sed 's/^/   | /'
  local -a lines
  mapfile -t lines <<<"$copied"
  [[ ${lines[0]} == "$header" ]] || fail "the copied header reads '${lines[0]}'"
  ((${#lines[@]} == ${#expected[@]} + 1)) ||
    fail "the record copies $((${#lines[@]} - 1)) deals, expected ${#expected[@]}"
  local n=0 want line kind cardsText wrong hints minimum
  local -a cells
  for want in "${expected[@]}"; do
    line=${lines[++n]}
    # Tabs are white space to read: empty cells would vanish.
    IFS='|' read -r -a cells <<<"${line//$'\t'/|}"
    [[ ${cells[0]} == "$n" ]] || fail "row $n is numbered '${cells[0]}'"
    read -r kind <<<"${want%% *}"
    case $kind in
    solved)
      read -r _ cardsText <<<"${want% * *}"
      [[ ${cells[1]} == "$cardsText" ]] || fail "row $n: cards '${cells[1]}', expected '$cardsText'"
      [[ ${cells[2]} =~ ^($levels)$ && ${cells[2]} != *[Nn]o* && ${cells[2]} != 无解 ]] ||
        fail "row $n: a solved deal's level reads '${cells[2]}'"
      [[ ${cells[3]} == "$solvedWord" ]] || fail "row $n: '${cells[3]}', expected $solvedWord"
      [[ ${cells[4]} =~ ^[0-9]+$ ]] || fail "row $n: seconds '${cells[4]}'"
      [[ ${cells[5]} == 0 && ${cells[6]} == 0 ]] || fail "row $n: ${cells[5]} wrong, ${cells[6]} hints"
      ;;
    skipped)
      [[ ${cells[2]} =~ ^($levels)$ ]] || fail "row $n: level '${cells[2]}'"
      [[ ${cells[3]} == "$skippedWord" ]] || fail "row $n: '${cells[3]}', expected $skippedWord"
      if [[ $want != skipped ]]; then
        read -r _ cardsText <<<"${want% * * *}"
        read -r wrong hints minimum <<<"${want#"skipped $cardsText "}"
        [[ ${cells[1]} == "$cardsText" ]] || fail "row $n: cards '${cells[1]}', expected '$cardsText'"
        ((cells[4] >= minimum)) || fail "row $n: left after ${cells[4]} s, expected $minimum at least"
        [[ ${cells[5]} == "$wrong" && ${cells[6]} == "$hints" ]] ||
          fail "row $n: ${cells[5]} wrong, ${cells[6]} hints; expected $wrong and $hints"
      fi
      ;;
    playing)
      cardsText=${want#playing }
      [[ ${cells[1]} == "$cardsText" && -z ${cells[2]} && ${cells[3]} == "$playingWord" && -z ${cells[4]} ]] ||
        fail "row $n reads '$line'; expected the deal on the table, $cardsText"
      ;;
    esac
  done
  echo "   $n rows as played"
}

step "start Xvfb with a window manager"
if ((scale == 1)); then start_xvfb 1280x1024; else start_xvfb 2800x2000; fi || fail "Xvfb did not start"
pids+=("$XVFB_PID")
openbox >"$work/wm.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for ((i = 0; i < 300; i++)); do wm_ready && break; sleep 0.1; done
wm_ready || fail "the window manager did not start"
unset QT_QPA_PLATFORM

step "the game in Chinese"
start_game LANGUAGE=zh_CN LANG=C.UTF-8
play_session Chinese
kill "$game"
wait "$game" 2>/dev/null || true

step "the game in English"
start_game LANG=en_US.UTF-8
play_session English
kill "$game"
echo "the record played through"
