#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a fresh directory tree, checks
# what it declares and holds, and starts the unpacked game under Xvfb.
#   deb.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/*.deb)
echo "-- package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "-- depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-wqy-microhei qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/quorvel usr/bin/quorvel-eval usr/bin/quorvel-solve \
            usr/share/applications/com.example.Quorvel.desktop \
            usr/share/metainfo/com.example.Quorvel.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/com.example.Quorvel.png \
            usr/share/icons/hicolor/128x128/apps/com.example.Quorvel.png; do
  [[ -e $root/$file ]] || fail "the package holds no $file"
done
desktop-file-validate "$root/usr/share/applications/com.example.Quorvel.desktop" ||
  fail "the installed desktop entry does not validate"
[[ $(echo '1*2*3*4' | "$root/usr/bin/quorvel-eval") == 24 ]] || fail "the installed quorvel-eval does not evaluate"

source "$(dirname "$0")/../e2e/xvfb.sh"
XVFB_PID=
game=
trap 'kill $game $XVFB_PID 2>/dev/null || true' EXIT
start_xvfb 1024x768 || fail "Xvfb did not start"
"$root/usr/bin/quorvel" >"$work/game.log" 2>&1 &
game=$!
for ((i = 0; i < 300; i++)); do
  xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1 && break
  kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "the unpacked game ended"; }
  sleep 0.1
done
xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1 || fail "the unpacked game showed no window"
echo "-- the unpacked game shows its window"
