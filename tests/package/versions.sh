#!/usr/bin/env bash
# The version has three more homes besides the build: the Debian changelog, the
# release in the AppStream metadata, and the About window. They must agree.
#   versions.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1
version=$2
status=0
check() {
  if [[ $2 == "$version" ]]; then
    echo "-- $1: $2"
  else
    echo "FAIL: $1 says '$2', the build says '$version'" >&2
    status=1
  fi
}
check debian/changelog "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)"
check "metainfo release" "$(grep -o '<release version="[^"]*"' "$source/ui/com.example.quorvel.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)"
check "About window" "$(grep -o '(Ver [^)]*)' "$source/res/UnitFormAbout.ui" | sed 's/(Ver \(.*\))/\1/')"
exit $status
