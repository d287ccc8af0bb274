#!/usr/bin/env bash
# Installs the build into STAGE as a package build stages it (DESTDIR, the
# configured prefix), after emptying STAGE, so that nothing of an earlier
# install is left to pass for a file that is no longer installed.
#   stage.sh BUILD_DIR STAGE
set -euo pipefail
build=$1
stage=$2
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" >/dev/null
