#!/usr/bin/env bash
# The build fills the version into the About window and the AppStream
# metadata; the Debian changelog is Debian's own home of it. All must agree.
#   versions.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1
build=$2
version=$3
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
check "metainfo release" "$(grep -o '<release version="[^"]*"' "$build/ui/com.example.quorvel.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)"
exit $status
