#!/usr/bin/env bash
# Builds the Debian package from a clean clone of the committed state and runs
# the tests it declares in debian/tests against the installed package, with
# autopkgtest's null runner, as Debian's CI does. By default in a brand-new
# Debian 12 root (tools/fresh-root.sh), which holds nothing but the base system:
# a dependency that debian/control forgets is missing there. --host runs them
# on this machine instead, which installs the package and the tests'
# dependencies here. As root, by hand (ctest -L autopkgtest):
#   autopkgtest.sh [--host] SOURCE_DIR WORK_DIR
set -euo pipefail

host=0
if [[ ${1-} == --host ]]; then
  host=1
  shift
fi
(($# == 2)) || { echo "usage: autopkgtest.sh [--host] SOURCE_DIR WORK_DIR" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $(id -u) == 0 ]] || fail "needs root (a Debian root to build, or the package to install)"
((host)) && { command -v autopkgtest >/dev/null || fail "no autopkgtest (apt-get install autopkgtest)"; }

rm -rf "$work"
mkdir -p "$work"
# Only what is committed: the package a clean clone builds.
git clone -q --no-hardlinks "$source_dir" "$work/src"
echo "-- a clean clone of $(git -C "$work/src" log -1 --format='%h %s')"
[[ -z $(git -C "$source_dir" status --porcelain --untracked-files=no) ]] ||
  echo "-- (changes in $source_dir that are not committed are not in it)"

echo "-- dpkg-buildpackage -us -uc -b"
# The unit tests are the build's business, not the installed package's.
(cd "$work/src" &&
  DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"nocheck parallel=$(nproc)"} \
    dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
  { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage failed (log: $work/build.log)"; }
version=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -S Version)
deb=quorvel_${version}_amd64.deb
[[ -f $work/$deb ]] || fail "no $deb was built"
echo "-- built $deb"

# The lines between autopkgtest's "@@@@ summary" and its next message.
summary() { awk '/@@@@ summary/ {on = 1; next} on && /^autopkgtest \[/ {exit} on' "$1"; }
status=0
if ((host)); then
  echo "-- autopkgtest $deb src/ -- null (on this machine)"
  (cd "$work" && autopkgtest "./$deb" src/ -- null) >"$work/autopkgtest.log" 2>&1 || status=$?
else
  # tools/fresh-root.sh runs a command in a clean clone of a git checkout: a
  # branch of the throwaway clone that also holds the package.
  cp "$work/$deb" "$work/src/"
  git -C "$work/src" checkout -q -b autopkgtest
  git -C "$work/src" add -f "$deb"
  git -C "$work/src" -c user.name=quorvel -c user.email=quorvel@example.com \
    commit -q -m "package under test"
  echo "-- in a brand-new Debian 12 root: apt-get install autopkgtest; autopkgtest $deb ./ -- null"
  bash "$source_dir/tools/fresh-root.sh" --repo "$work/src" -- bash -c '
    set -e
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends autopkgtest >/dev/null
    exec autopkgtest "./$1" ./ -- null' bash "$deb" >"$work/autopkgtest.log" 2>&1 || status=$?
fi

# autopkgtest's exit code: 0 all passed, 2 some skipped, 4 a test failed,
# 8 no test ran, more for errors of the testbed.
if ((status != 0)); then
  tail -n 60 "$work/autopkgtest.log" >&2
  fail "autopkgtest: exit code $status (log: $work/autopkgtest.log)"
fi
echo "-- autopkgtest summary (log: $work/autopkgtest.log)"
summary "$work/autopkgtest.log"
