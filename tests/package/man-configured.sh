#!/usr/bin/env bash
# The manual pages as the build leaves them (man -l BUILD/man/quorvel.6 reads
# them before anything is installed): their title line carries the build's
# version, and no @NAME@ of the sources is left anywhere in them.
#   man-configured.sh VERSION PAGE...
set -euo pipefail
version=$1
shift
status=0
for page in "$@"; do
  if [[ ! -f $page ]]; then
    echo "FAIL: $page is not in the build" >&2
    status=1
    continue
  fi
  title=$(grep -m 1 '^\.TH ' "$page" || true)
  left=$(grep -n -o '@[A-Za-z_][A-Za-z_0-9]*@' "$page" || true)
  if [[ $title != *"\"Quorvel $version\""* ]]; then
    echo "FAIL: $page: the title line does not say \"Quorvel $version\": $title" >&2
    status=1
  elif [[ -n $left ]]; then
    echo "FAIL: $page: left unconfigured: $(tr '\n' ' ' <<<"$left")" >&2
    status=1
  else
    echo "-- $(basename "$page"): $title"
  fi
done
exit $status
