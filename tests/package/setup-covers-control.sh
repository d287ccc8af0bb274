#!/usr/bin/env bash
# tools/setup-debian.sh installs what debian/control says the game needs:
# its --game list holds every package that the binary package depends on (the
# fonts, the Qt platforms, Qt's Chinese catalogue that the box's own buttons
# read) and everything the game's build needs; the whole list (--game and
# the tests' packages) holds every Build-Depends. The package's shared
# libraries (${shlibs:Depends}) come with the -dev packages and are not named.
#   setup-covers-control.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
control=$source_dir/debian/control
setup=$source_dir/tools/setup-debian.sh

# The two lists, as the script itself defines them.
source <(sed -n '/^game_packages=(/,/^)/p;/^test_packages=(/,/^)/p' "$setup")
((${#game_packages[@]} > 0 && ${#test_packages[@]} > 0)) ||
  { echo "FAIL: no game_packages or test_packages in $setup" >&2; exit 1; }

# field NAME [PACKAGE]: a field of the source paragraph, or of the binary
# package PACKAGE, its continuation lines joined; one relation a line.
field() {
  awk -v name="$1" -v package="${2:-}" '
    /^$/ { paragraph++ }
    /^Package:/ { current = $2 }
    /^[^ \t]/ { inside = 0 }
    /^[^ \t][^:]*:/ && $1 == name ":" &&
      ((package == "" && paragraph == 0) || (package != "" && current == package)) {
      inside = 1; sub(/^[^:]*:/, "")
    }
    inside { print }
  ' "$control" | tr ',' '\n' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//' | grep -v '^$'
}
# The package name of a relation: "qt6-base-dev (>= 6.4)" is qt6-base-dev.
name_of() { sed -E 's/[[:space:]]*[([<].*//'; }

fail=0
holds() {
  local list=$1 package=$2 why=$3 p
  local -n packages=$list
  for p in "${packages[@]}"; do
    [[ $p == "$package" ]] && return 0
  done
  echo "FAIL: setup-debian.sh's $list lacks $package ($why)" >&2
  fail=1
}
all_packages=("${game_packages[@]}" "${test_packages[@]}")

checked=0
while read -r package; do
  [[ $package == \$* ]] && continue
  holds game_packages "$package" "the game depends on it"
  checked=$((checked + 1))
done < <(field Depends quorvel | name_of)
while read -r relation; do
  package=$(name_of <<<"$relation")
  # debhelper-compat is provided by debhelper, which only the package build needs.
  if [[ $package == debhelper-compat ]]; then
    holds all_packages debhelper "debian/control builds with $package"
  elif [[ $relation == *'<!nocheck>'* ]]; then
    holds all_packages "$package" "the package's tests build with it"
  else
    holds game_packages "$package" "the game builds with it"
  fi
  checked=$((checked + 1))
done < <(field Build-Depends)
echo "-- $checked relations of debian/control checked against ${#game_packages[@]} + ${#test_packages[@]} packages"
((checked > 10)) || { echo "FAIL: only $checked relations read from $control" >&2; fail=1; }
exit $fail
