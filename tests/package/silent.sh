#!/usr/bin/env bash
# Runs a checker and fails when it reports anything at all, even a hint that
# leaves its exit code at 0: its only line may be the one that says it passed.
#   silent.sh COMMAND...
set -uo pipefail
output=$("$@" 2>&1)
status=$?
echo "$output"
remarks=$(grep -v -e '^$' -e 'Validation was successful\.$' <<<"$output")
if ((status != 0)) || [[ -n $remarks ]]; then
  echo "FAIL: the checker reported something (exit code $status)" >&2
  exit 1
fi
