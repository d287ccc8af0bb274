#!/usr/bin/env bash
# The record kept from one game to the next, played in a real X server with
# the record file in a folder of this run:
# - in Chinese, the day's five deals (Alt+D, T) are quorvel-solve --daily's
#   for the date in QUORVEL_DATE; two solved, the third on the table when the
#   game closes with OK: three rows;
# - in English, on the same date, the day's first deal is the same again; it
#   is solved; the All time page (F4, Ctrl+Tab, Ctrl+C) lists every solve of
#   both games among the best times; the game is killed with SIGKILL during
#   the next deal: the solved deal is kept, at most the one on the table lost;
# - two games at once, one in each language, both playing: every deal of both
#   is kept and neither says that the record is locked or cannot be kept.
#   kept.sh PREFIX CARD_DIR READER
set -euo pipefail

prefix=$1
cards=$2
reader=$3
source "$(dirname "$0")/lib.sh"

day=2026-03-02
record=$work/data/quorvel/record.sqlite
daily=()
mapfile -t daily < <("$prefix/games/quorvel-solve" --daily "$day" | cut -f 1)
((${#daily[@]} == 5)) || fail "quorvel-solve --daily $day printed ${#daily[@]} deals"

# The record's rows, one a line: the cards from the left, how the deal ended
# (0 solved, 1 dealt again, 2 on the table), its kind (0 any, 3 daily).
rows() {
  sqlite3 -readonly "$record" \
    "SELECT card1 || ' ' || card2 || ' ' || card3 || ' ' || card4, ending, kind FROM deal ORDER BY id"
}
count_rows() { rows | wc -l; }
# The faces $1 (A 5 J 10) as the record keeps them (1 5 11 10).
numbers() { sed 's/\<A\>/1/g; s/\<J\>/11/g; s/\<Q\>/12/g; s/\<K\>/13/g' <<<"$1"; }

# Solves the cards on the table of window $1 with quorvel-solve's first
# answer; $2 is the verdict's title. Sets deal to the cards and solved_faces
# gathers each solved deal's faces.
solved_faces=()
solve_on_table() {
  local id=$1 correct=$2 dealt
  dealt=$(read_cards "$id")
  [[ $dealt != unreadable ]] || fail "the cards of window $id cannot be read"
  read -r -a deal <<<"$dealt"
  mapfile -t answers < <("$prefix/games/quorvel-solve" "${deal[@]}")
  echo "   cards ${deal[*]}: ${answers[0]}"
  xdotool type --delay 50 "${answers[0]}"
  key Return
  close_box "$correct"
  solved_faces+=("$(faces "${deal[@]}")")
}

# In game window $1, F4 opens the record window titled $2 and Ctrl+Tab turns
# to its All time page, whose copy starts with the best times, headed $3:
# every deal in solved_faces is there, and the record window is closed again.
all_time_lists_solves() {
  local window copied cardsText
  activate "$1"
  key F4
  window=$(wait_window "$2") || fail "F4 showed no window titled $2"
  activate "$window"
  key ctrl+Tab
  sleep 0.5
  copied=$(copied_text)
  echo "$copied" | sed -n '1,8s/^/   | /p'
  [[ $(head -n 1 <<<"$copied") == "$3" ]] ||
    fail "Ctrl+Tab, Ctrl+C copied no best times: $(head -n 3 <<<"$copied")"
  for cardsText in "${solved_faces[@]}"; do
    grep -q $'\t'"$cardsText"$'\t' <<<"$copied" || fail "the solve of $cardsText is not among the best times"
  done
  key Escape
  wait_gone "$2" || fail "Escape did not close the record window"
}

# Alt+D, T: the day's first deal, which must be quorvel-solve's; sets deal.
deal_daily() {
  local dealt
  key alt+d
  sleep 0.3
  key t
  dealt=$(wait_cards_change "$main" "0 0 0 0") || fail "Alt+D, T dealt no cards"
  read -r -a deal <<<"$dealt"
  [[ $(faces "${deal[@]}") == "${daily[0]}" ]] ||
    fail "the day's first deal is $(faces "${deal[@]}"), quorvel-solve says ${daily[0]}"
}

step "start Xvfb with a window manager"
start_desktop 1280x1024

step "Chinese: the day's deals of $day, two solved, the third left on the table"
start_game LANG=zh_CN.UTF-8 QUORVEL_DATE=$day
deal_daily
for n in 0 1; do
  [[ $(faces "${deal[@]}") == "${daily[n]}" ]] ||
    fail "the day's deal $((n + 1)) is $(faces "${deal[@]}"), quorvel-solve says ${daily[n]}"
  solve_on_table "$main" 正确
  after=$(wait_cards_change "$main" "${deal[*]}") || fail "no next deal of the day"
  read -r -a deal <<<"$after"
done
[[ $(faces "${deal[@]}") == "${daily[2]}" ]] || fail "the day's third deal is $(faces "${deal[@]}")"
key alt+F4
close_box 系统询问
wait_game_ends "the Chinese game"
expected=$(printf '%s|0|3\n%s|0|3\n%s|2|3' "$(numbers "${daily[0]}")" "$(numbers "${daily[1]}")" \
  "$(numbers "${daily[2]}")")
[[ $(rows) == "$expected" ]] || fail "after the first game the record holds: $(rows); expected $expected"
echo "   $(count_rows) rows kept"

step "English, same date: the same first deal; solved; All time lists every solve"
start_game LANG=en_US.UTF-8 QUORVEL_DATE=$day
deal_daily
solve_on_table "$main" Correct
after=$(wait_cards_change "$main" "${deal[*]}") || fail "no next deal of the day"
read -r -a deal <<<"$after"
all_time_lists_solves "$main" "Session record" $'Level\tPlace\tTime (s)\tCards\tDate'

step "kill -9 during the next deal: the solves are kept"
kill -9 "$game"
wait "$game" 2>/dev/null || true
((${#solved_faces[@]} == 3 && $(count_rows) == 4)) || fail "after SIGKILL the record holds: $(rows)"
[[ $(rows | tail -n 1) == *"|0|3" ]] || fail "the last row is not the solved deal: $(rows)"
echo "   $(count_rows) rows kept"

step "two games at once, both playing"
start_game LANG=zh_CN.UTF-8
gameA=$game mainA=$main
mv "$work/game.log" "$work/gameA.log"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 QT_SCALE_FACTOR="$scale" \
  XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$prefix/games/quorvel" >"$work/gameB.log" 2>&1 &
gameB=$!
pids+=("$gameB")
mainB=
for ((i = 0; i < 600; i++)); do
  mainB=$(windows_titled Tavolux | grep -vx "$mainA" | head -n 1 || true)
  [[ -n $mainB ]] && break
  sleep 0.1
done
[[ -n $mainB ]] || fail "the second game's window did not appear"
wait_framed "$mainB" || fail "the window manager did not frame the second game"
# openbox places the second window over the first: side by side, so that
# each one's cards can be read.
xdotool windowmove "$mainA" 0 0 windowmove "$mainB" 640 0
sleep 0.5
before=$(count_rows)
dealt=0
for round in 1 2; do
  for side in A B; do
    if [[ $side == A ]]; then main=$mainA correct=正确; else main=$mainB correct=Correct; fi
    activate "$main"
    deal=()
    deals_dealt=0
    deal_with_answers 1 1000
    ((dealt += deals_dealt))
    solve_on_table "$main" "$correct"
    wait_cards_change "$main" "${deal[*]}" >/dev/null || fail "no new deal after the right answer"
  done
done
# The Chinese game's All time page, first opened now, holds the other's
# solves too.
all_time_lists_solves "$mainA" 成绩记录 $'难度\t名次\t用时(秒)\t牌\t日期'
for side in A B; do
  if [[ $side == A ]]; then main=$mainA game=$gameA quit=系统询问; else main=$mainB game=$gameB quit=Confirm; fi
  activate "$main"
  key alt+F4
  close_box "$quit"
  wait_game_ends "game $side"
done
# Each deal dealt with F2, and the one each of the four right answers deals
# (left by the next F2, or on the table at the close).
(($(count_rows) == before + dealt + 4)) ||
  fail "$dealt deals were dealt in the two games; the record went from $before to $(count_rows) rows"
! grep -i 'lock\|record cannot\|记录无法' "$work"/game*.log || fail "a game said this of its record"
echo "   $(count_rows) rows kept"
echo "the record kept across games"
