#!/usr/bin/env bash
# Installs the built package into a brand-new Debian 12 root as a user does
# (apt-get install ./quorvel_*.deb, every dependency from the mirror through
# the package's own fields), plays it there in X and in Wayland, and purges
# it. Takes a few minutes and needs Debian's mirror: run by hand, through
# ctest -L '^newroot$' (after the package test has built the package), or as
#   fresh-root.sh DIR_WITH_THE_DEB
# as root (tools/fresh-root.sh builds the root).
set -euo pipefail
deb_dir=$1
fresh_root=$(cd "$(dirname "$0")/../.." && pwd)/tools/fresh-root.sh
debs=("$deb_dir"/quorvel_*_amd64.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: no quorvel_*_amd64.deb in $deb_dir" >&2; exit 1; }

# tools/fresh-root.sh runs a command in a clean clone of a git repository:
# this one holds the package and the script that checks it.
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cp "${debs[0]}" "$repo/"
cp "$(dirname "$0")/fresh-root-check.sh" "$repo/check.sh"
git -C "$repo" init -q
git -C "$repo" add .
git -C "$repo" -c user.name=quorvel -c user.email=quorvel@example.com commit -q -m "package under test"
bash "$fresh_root" --repo "$repo" -- bash check.sh
