#!/usr/bin/env bash
# Times two builds of the game side by side: time to the mapped main window,
# and peak resident memory once it is drawn, under each language setting in
# turn. Runs alternate A, B, A, B, ... on one Xvfb after one warm-up run each,
# so that a change in the machine's load falls on both alike.
#   bench/startup/compare.sh GAME_A GAME_B [RUNS [SETTING...]]
# e.g. against an older commit, both built in Release:
#   git worktree add --detach ../old OLD_COMMIT
#   cmake -S ../old -B ../old/build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
#   cmake --build ../old/build --target quorvel
#   bench/startup/compare.sh ../old/build/ui/quorvel build/release/ui/quorvel 15
# Run it on a quiet machine; it prints the load average before and after.
# RUNS: runs of each game under each setting, 15 by default.
# SETTING: the environment the games start in, one or more assignments in one
# word: 'LANG=fr_FR.UTF-8' or 'LANG=de_DE.UTF-8 LANGUAGE=de'; by default
# 'LANG=en_US.UTF-8' then 'LANG=zh_CN.UTF-8'. LANGUAGE, LANG and every LC_*
# variable are cleared first, so only the setting chooses the language.
# Qt reads these variables itself for the language list, so a setting works
# whether or not glibc has the locale generated (`locale -a`); glibc then keeps
# its own default, the same for both games.
# MAPWAIT: the mapwait tool, build/release/bench/startup/bench_mapwait by
# default.
# Prints per setting the median of each game and two ratios B/A: the median of
# the run-by-run ratios (with its quartiles) and the ratio of the medians.
# Giving the same game twice shows how much two equal builds differ.
set -euo pipefail
export LC_ALL=C # this script's own sort and awk; cleared again for the games

usage() {
  echo "usage: bench/startup/compare.sh GAME_A GAME_B [RUNS [SETTING...]]" >&2
  exit 2
}
(($# >= 2)) || usage
gameA=$1
gameB=$2
runs=${3:-15}
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage
shift $(($# < 3 ? $# : 3))
settings=("$@")
((${#settings[@]})) || settings=("LANG=en_US.UTF-8" "LANG=zh_CN.UTF-8")
mapwait=${MAPWAIT:-build/release/bench/startup/bench_mapwait}
for f in "$gameA" "$gameB" "$mapwait"; do
  [[ -f $f && -x $f ]] || {
    echo "compare.sh: $f is not an executable file" >&2
    exit 2
  }
done
for s in "${settings[@]}"; do
  for assignment in $s; do
    [[ $assignment =~ ^[A-Za-z_][A-Za-z0-9_]*= ]] || {
      echo "compare.sh: '$assignment' in setting '$s' is not NAME=VALUE" >&2
      exit 2
    }
  done
done

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
for helper in "$repo/tests/support/xvfb.sh" "$repo/tests/e2e/xvfb.sh"; do
  if [[ -f $helper ]]; then
    # shellcheck source=/dev/null
    source "$helper"
    break
  fi
done
declare -F start_xvfb >/dev/null || {
  echo "compare.sh: no xvfb.sh with start_xvfb in tests/support or tests/e2e" >&2
  exit 2
}
out=$(mktemp -d)
XVFB_PID=
trap '[[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$out"' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
start_xvfb 1280x1024 || {
  echo "compare.sh: Xvfb did not start" >&2
  exit 2
}

# The language variables the games must not inherit from this shell.
cleared=(-u LANGUAGE -u LANG)
for name in $(compgen -e); do
  [[ $name == LC_* ]] && cleared+=(-u "$name")
done

# run GAME SETTING FILE: one timed start, its "ms kB" line appended to FILE,
# the game's own messages to FILE.err.
run() {
  local line
  # shellcheck disable=SC2086 # the setting is split into its assignments
  line=$(env "${cleared[@]}" $2 timeout 60 "$mapwait" 300 "$1" 2>>"$3.err") || {
    echo "compare.sh: $1 did not map a window under '$2' (see below)" >&2
    cat "$3.err" >&2
    exit 1
  }
  [[ $line =~ ^[0-9.]+\ [0-9]+$ ]] || {
    echo "compare.sh: mapwait printed '$line' for $1 under '$2'" >&2
    exit 1
  }
  echo "$line" >>"$3"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
# quartiles: the medians of the lower and upper halves, "q1-q3".
quartiles() {
  sort -n | awk '
    function med(lo, hi,  n) { n = hi - lo + 1; return (n % 2) ? a[lo + (n - 1) / 2] : (a[lo + n / 2 - 1] + a[lo + n / 2]) / 2 }
    {a[NR] = $1}
    END {h = int(NR / 2); if (h == 0) {h = 1}; printf "%.3f-%.3f", med(1, h), med(NR - h + 1, NR)}'
}
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "A: $gameA"
echo "B: $gameB"
echo "load average before: $(load)"
echo "$runs runs of each per setting, A and B alternating; medians"
index=0
for s in "${settings[@]}"; do
  index=$((index + 1))
  a=$out/$index.A
  b=$out/$index.B
  run "$gameA" "$s" "$a.warm"
  run "$gameB" "$s" "$b.warm"
  for ((i = 0; i < runs; i++)); do
    run "$gameA" "$s" "$a"
    run "$gameB" "$s" "$b"
  done

  notes=()
  for assignment in $s; do
    value=${assignment#*=}
    case $assignment in LANG=* | LC_*)
      # glibc lists "en_US.UTF-8" as "en_US.utf8".
      wanted=$(sed -E 's/\.[Uu][Tt][Ff]-?8/.utf8/' <<<"$value")
      locale -a 2>/dev/null | grep -qxF -e "$value" -e "$wanted" ||
        notes+=("glibc has no $value locale")
      ;;
    esac
  done
  echo
  echo "$s${notes[*]:+  (${notes[*]})}"
  printf '%-22s %12s %14s\n' "" "start-up ms" "peak RSS kB"
  printf '%-22s %12s %14s\n' A "$(cut -d' ' -f1 "$a" | median)" "$(cut -d' ' -f2 "$a" | median)"
  printf '%-22s %12s %14s\n' B "$(cut -d' ' -f1 "$b" | median)" "$(cut -d' ' -f2 "$b" | median)"
  ratios=$(paste -d' ' "$a" "$b" | awk '{print $3 / $1}')
  printf '%-22s %12.3f   quartiles %s\n' "B/A run by run" "$(median <<<"$ratios")" "$(quartiles <<<"$ratios")"
  awk -v at="$(cut -d' ' -f1 "$a" | median)" -v bt="$(cut -d' ' -f1 "$b" | median)" \
    -v am="$(cut -d' ' -f2 "$a" | median)" -v bm="$(cut -d' ' -f2 "$b" | median)" \
    'BEGIN {printf "%-22s %12.3f %14.3f\n", "B/A of the medians", bt / at, bm / am}'
  messages=$(cat "$a.warm.err" "$b.warm.err" "$a.err" "$b.err" 2>/dev/null | sort | uniq -c | sort -rn | head -n 5)
  [[ -z $messages ]] || printf 'the games wrote (count, line):\n%s\n' "$messages"
done
echo
echo "load average after: $(load)"
