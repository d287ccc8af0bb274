#!/usr/bin/env bash
# The English catalogue is complete and up to date: every text of ui/ has a
# finished translation, and lupdate would change nothing in the .ts file (no
# new text, none gone). Fails with what to do.
#   translations-complete.sh LUPDATE UI_DIR TS_FILE
set -euo pipefail
lupdate=$1
ui=$2
ts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/current.ts"
"$lupdate" -silent "$ui"/*.cpp "$ui"/*.h "$ui"/*.ui -ts "$work/current.ts" -locations none -no-obsolete
status=0
if ! diff -u "$ts" "$work/current.ts"; then
  echo "FAIL: $ts is behind the code: run 'cmake --build <build> --target update_translations'," \
    "then translate what it adds" >&2
  status=1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/current.ts"; then
  echo "FAIL: texts above have no finished English translation in $ts" >&2
  status=1
fi
exit $status
