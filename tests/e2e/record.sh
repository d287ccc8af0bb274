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
source "$(dirname "$0")/lib.sh"
scale=${RECORD_SCALE:-1}

# Deals with F2 until quorvel-solve finds an answer; sets deal and answers,
# and counts each deal left behind in skipped.
deal_solvable() {
  deals_dealt=0
  deal_with_answers 1 1000
  ((skipped += deals_dealt))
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

# Plays the three deals and checks the copied record. $1 is Chinese or English.
play_session() {
  local language=$1 title correct hint header solvedWord skippedWord playingWord levels rulesWord
  if [[ $language == Chinese ]]; then
    title=成绩记录 correct=正确 hint=参考答案
    header=$'序号\t牌\t难度\t结果\t用时(秒)\t答错次数\t提示次数\t规则'
    solvedWord=已解出 skippedWord=已跳过 playingWord=进行中 levels='简单|中等|困难|各用一次无解'
    rulesWord=本游戏规则
  else
    title='Session record' correct=Correct hint=Hint
    header=$'#\tCards\tLevel\tResult\tTime (s)\tWrong answers\tHints\tRules'
    solvedWord=Solved skippedWord=Skipped playingWord='In progress' levels='Easy|Medium|Hard|No answer with each card once'
    rulesWord="This game's rules"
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
  local copied
  copied=$(copied_text)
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
    [[ ${cells[7]} == "$rulesWord" ]] || fail "row $n: rules '${cells[7]}', expected $rulesWord"
    read -r kind <<<"${want%% *}"
    case $kind in
    solved)
      read -r _ cardsText <<<"${want% * *}"
      [[ ${cells[1]} == "$cardsText" ]] || fail "row $n: cards '${cells[1]}', expected '$cardsText'"
      [[ ${cells[2]} =~ ^($levels)$ && ${cells[2]} != *[Nn]o* && ${cells[2]} != 各用一次无解 ]] ||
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
if ((scale == 1)); then start_desktop 1280x1024; else start_desktop 2800x2000; fi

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
