#!/usr/bin/env bash
# The CTest labels pick what they name and nothing else: ctest -L takes a
# regular expression, so no label's name may hold another's (ctest -L res
# would also run a label "fresh-root"), and the labels that
# tools/run-tests.sh and debian/rules leave out (-LE '^(a|b)$') must all
# exist, or a renamed label slips into CI or into the package build.
# It also holds every test name of the build to 36 characters: ctest pads
# each line of a run to the longest name, and 44 columns go round it
# ("347/347 Test #347: NAME ...   Passed   12.34 sec"), so that a run reads
# on an 80-column terminal.
#   labels.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
fail=0

# The labels of this build, and those that the CMake files give in builds
# with other options (the fuzzers, the Debian root).
mapfile -t labels < <({
  ctest --test-dir "$build" --print-labels | sed -n 's/^  //p'
  find "$source_dir/tests" -name CMakeLists.txt -exec grep -ohE 'LABELS [a-z0-9-]+' {} + | cut -d' ' -f2
} | sort -u)
echo "-- labels: ${labels[*]}"
((${#labels[@]} > 1)) || { echo "FAIL: ctest lists no labels in $build" >&2; exit 1; }
for a in "${labels[@]}"; do
  for b in "${labels[@]}"; do
    if [[ $a != "$b" && $a == *"$b"* ]]; then
      echo "FAIL: label '$a' holds label '$b': ctest -L $b runs both" >&2
      fail=1
    fi
  done
done

for file in tools/run-tests.sh debian/rules; do
  selections=$(grep -oE -- "-LE? '[^']*'" "$source_dir/$file" || true)
  [[ -n $selections ]] || { echo "FAIL: $file selects no labels" >&2; fail=1; }
  while read -r option expression; do
    expression=${expression//\'/}
    expression=${expression//\$\$/\$}
    if [[ ! $expression =~ ^\^\(([a-z0-9|-]+)\)\$$ ]]; then
      echo "FAIL: $file: $option $expression is not anchored as '^(a|b)\$'" >&2
      fail=1
      continue
    fi
    IFS='|' read -ra named <<<"${BASH_REMATCH[1]}"
    for name in "${named[@]}"; do
      if [[ " ${labels[*]} " != *" $name "* ]]; then
        echo "FAIL: $file: $option names '$name', which no test carries" >&2
        fail=1
      fi
    done
    echo "-- $file: $option $expression"
  done <<<"$selections"
done

# CI's GCC pass (the first ctest of tools/run-tests.sh) runs every label but
# the fuzzers' (built by clang only) and the by-hand ones that need root:
# leaving any other out (package, e2e, setup) would keep those tests out of CI.
spared="autopkgtest fuzz newroot"
mapfile -t gcc_runs < <(grep -E '^[[:space:]]*ctest .*build/gcc' "$source_dir/tools/run-tests.sh" || true)
if ((${#gcc_runs[@]} != 1)); then
  echo "FAIL: tools/run-tests.sh runs ctest on build/gcc ${#gcc_runs[@]} times, expected once" >&2
  fail=1
else
  run=${gcc_runs[0]}
  left_out=$(grep -oE -- "-LE '\^\(([a-z0-9|-]+)\)\\\$'" <<<"$run" | sed -E "s/^-LE '\^\(//;s/\).*//" |
    tr '|' '\n' | sort | xargs)
  if [[ $run =~ [[:space:]](-L|-R|-E|-I|--label-regex|--tests-regex|--exclude-regex)[[:space:]] ]]; then
    echo "FAIL: tools/run-tests.sh: the GCC pass picks tests with ${BASH_REMATCH[1]}: $run" >&2
    fail=1
  elif [[ $left_out != "$spared" ]]; then
    echo "FAIL: tools/run-tests.sh: the GCC pass leaves out '${left_out}', expected exactly" \
      "'$spared': $run" >&2
    fail=1
  else
    echo "-- the GCC pass runs every label but $spared"
  fi
fi

longest=36
mapfile -t names < <(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
((${#names[@]} > 0)) || { echo "FAIL: ctest lists no tests in $build" >&2; exit 1; }
for name in "${names[@]}"; do
  if ((${#name} > longest)); then
    echo "FAIL: test name '$name' has ${#name} characters, more than $longest:" \
      "ctest pads every line of a run to it" >&2
    fail=1
  fi
done
((fail)) || echo "-- test names: ${#names[@]}, at most $longest characters each"
exit $fail
