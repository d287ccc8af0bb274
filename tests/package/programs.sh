#!/usr/bin/env bash
# Every program that the end-to-end scripts (tests/e2e, tests/support/xvfb.sh)
# and the package's own tests (debian/tests) call comes from a package that
# tools/setup-debian.sh installs, and every program that a test in
# debian/tests calls (with the files it sources) from a package in that
# test's Depends. The scripts are read, nothing installed is looked at, so a
# package dropped from a list fails on any machine.
#   programs.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
awk_program=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/commands.awk
cd "$source_dir"

# The programs that come from packages, and their packages.
declare -A package_of=(
  [Xvfb]=xvfb [xvfb-run]=xvfb [xauth]=xauth [openbox]=openbox [xdotool]=xdotool
  [xclip]=xclip [xprop]=x11-utils [xwininfo]=x11-utils [xdpyinfo]=x11-utils
  [import]=imagemagick [convert]=imagemagick [compare]=imagemagick
  [desktop-file-validate]=desktop-file-utils [appstreamcli]=appstream [sqlite3]=sqlite3
)
# What every Debian root has (its Essential and required packages: bash,
# coreutils, dpkg, findutils, grep, mawk, sed).
base=" awk basename bash cat cut dirname dpkg-query env grep head mkdir mktemp mv rm sed sleep sort
  tail timeout tr wc xargs "
# Words that run the command after them (and their options).
wrappers=" exec env timeout command nice "

fail=0
functions=" $(cat tests/e2e/*.sh tests/support/xvfb.sh debian/tests/* |
  sed -nE 's/^[[:space:]]*(function[[:space:]]+)?([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\(\).*/\2/p' | xargs) "
shell_words=" $(compgen -b | xargs) $(compgen -k | xargs) "

# programs FILE: the programs, functions and builtins FILE calls, one a
# line, each once.
programs() {
  local words word i
  while read -r -a words; do
    for ((i = 0; i < ${#words[@]}; i++)); do
      word=${words[i]}
      # Assignments, and the keywords that a command follows.
      if [[ $word =~ ^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?= || $word =~ ^(if|then|else|elif|do|while|until|!|time)$ ]]; then
        continue
      fi
      if [[ $wrappers == *" $word "* ]]; then
        echo "$word"
        # The wrapper's options, env's -u NAME and settings, timeout's duration.
        while ((i + 1 < ${#words[@]})) && [[ ${words[i + 1]} == -* || ${words[i + 1]} == *=* ||
          ${words[i + 1]} =~ ^[0-9.]+[smh]?$ || ${words[i]} == -u ]]; do
          i=$((i + 1))
        done
        continue
      fi
      [[ $word =~ ^[A-Za-z][A-Za-z0-9_.+-]*$ ]] && echo "$word"
      break
    done
  done < <(awk -f "$awk_program" "$1") | sort -u
}

# The setup lists, as the script itself defines them.
source <(sed -n '/^game_packages=(/,/^)/p;/^test_packages=(/,/^)/p' tools/setup-debian.sh)
setup=" ${game_packages[*]} ${test_packages[*]} "
((${#game_packages[@]} > 0 && ${#test_packages[@]} > 0)) ||
  { echo "FAIL: no game_packages or test_packages in tools/setup-debian.sh" >&2; exit 1; }

# needs FILE: the packages of the programs FILE calls, one a line; an
# unknown program fails.
needs() {
  local program
  for program in $(programs "$1"); do
    if [[ $functions == *" $program "* || $shell_words == *" $program "* || $base == *" $program "* ]]; then
      continue
    elif [[ -n ${package_of[$program]-} ]]; then
      echo "${package_of[$program]} $program"
    else
      echo "FAIL: $1 calls $program, which the table in tests/package/programs.sh does not name" >&2
      echo "unknown"
    fi
  done
}

checked=0
for file in tests/e2e/*.sh tests/support/xvfb.sh debian/tests/*; do
  [[ $file == debian/tests/control ]] && continue
  while read -r package program; do
    [[ $package == unknown ]] && { fail=1; continue; }
    checked=$((checked + 1))
    [[ $setup == *" $package "* ]] ||
      { echo "FAIL: $file calls $program, and tools/setup-debian.sh does not install $package" >&2; fail=1; }
  done < <(needs "$file")
done

# Each test of debian/tests/control with its Depends, one "TEST PACKAGE..."
# line per test.
tests_and_depends() {
  awk '
    function flush(  t) { for (t in tests) print t, depends; delete tests; depends = ""; field = "" }
    /^[[:space:]]*#/ { next }
    /^$/ { flush(); next }
    /^[A-Za-z-]+:/ { field = $1; sub(/^[A-Za-z-]+:/, "") }
    field == "Tests:" { for (i = 1; i <= NF; i++) tests[$i] = 1 }
    field == "Depends:" { gsub(/\([^)]*\)/, ""); gsub(/,/, " "); depends = depends " " $0 }
    END { flush() }
  ' debian/tests/control
}
declared=0
while read -r test depends; do
  declared=$((declared + 1))
  files=("debian/tests/$test")
  [[ -f ${files[0]} ]] || { echo "FAIL: debian/tests/control declares $test, which is no file" >&2; fail=1; continue; }
  # The files beside it that it sources.
  for sourced in $(sed -nE 's|^[[:space:]]*source .*/([A-Za-z0-9_.-]+)"?$|\1|p' "${files[0]}"); do
    [[ -f debian/tests/$sourced ]] && files+=("debian/tests/$sourced")
  done
  for file in "${files[@]}"; do
    while read -r package program; do
      [[ $package == unknown ]] && continue
      [[ " $depends " == *" $package "* ]] ||
        { echo "FAIL: debian/tests/$test calls $program ($file), and its Depends lacks $package" >&2; fail=1; }
    done < <(needs "$file" 2>/dev/null)
  done
  echo "-- debian/tests/$test (${files[*]}): Depends $depends"
done < <(tests_and_depends)
((declared >= 3)) || { echo "FAIL: only $declared tests read from debian/tests/control" >&2; fail=1; }
((checked > 10)) || { echo "FAIL: only $checked calls of packaged programs found" >&2; fail=1; }
echo "-- $checked calls of packaged programs checked against tools/setup-debian.sh"
exit $fail
