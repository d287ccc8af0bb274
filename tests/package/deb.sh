#!/usr/bin/env bash
# Builds the Debian package as a packager does (dpkg-buildpackage in a copy of
# the source), runs lintian on it, checks what it declares and holds, and
# starts the unpacked game under Xvfb.
#   deb.sh SOURCE_DIR WORK_DIR
# The package's own unit tests are skipped here (nocheck): the test run that
# calls this has run them already. DEB_BUILD_OPTIONS from the caller wins.
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/src"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The source as a clean clone has it, with what is not committed yet (the
# build trees and other ignored files left out).
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$work/src" -xf -

echo "-- dpkg-buildpackage -us -uc -b"
(cd "$work/src" &&
  DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"nocheck parallel=$(nproc)"} \
    dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
  { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage failed (log: $work/build.log)"; }
version=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -S Version)
deb=$work/quorvel_${version}_amd64.deb
[[ -f $deb ]] || fail "no $(basename "$deb"); built: $(cd "$work" && ls ./*.deb)"
echo "-- package: $(basename "$deb")"

echo "-- lintian"
lintian --display-info --pedantic "$work"/quorvel_"${version}"_amd64.changes \
  >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -E '^[EW]: ' "$work/lintian.log" >/dev/null; then
  fail "lintian reports errors or warnings"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "-- depends: $depends"
echo "-- recommends: $(dpkg-deb -f "$deb" Recommends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-wqy-microhei \
              fonts-liberation qt6-translations-l10n; do
  grep -qw -- "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
grep -qw qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "the package does not recommend qt6-wayland"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/games/quorvel usr/games/quorvel-eval usr/games/quorvel-solve \
            usr/share/applications/com.example.quorvel.desktop \
            usr/share/metainfo/com.example.quorvel.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/com.example.quorvel.png \
            usr/share/icons/hicolor/64x64/apps/com.example.quorvel.png \
            usr/share/icons/hicolor/128x128/apps/com.example.quorvel.png \
            usr/share/man/man6/quorvel.6.gz usr/share/man/man6/quorvel-eval.6.gz \
            usr/share/man/man6/quorvel-solve.6.gz \
            usr/share/doc/quorvel/copyright usr/share/doc/quorvel/changelog.gz; do
  [[ -e $root/$file ]] || fail "the package holds no $file"
done
[[ ! -e $root/usr/bin ]] || fail "the package holds /usr/bin: $(ls "$root/usr/bin")"
grep -qx 'Exec=/usr/games/quorvel' "$root/usr/share/applications/com.example.quorvel.desktop" ||
  fail "the desktop entry does not start /usr/games/quorvel"
# The menu finds the entry's icon by name in the hicolor theme, and a
# software centre starts the game through the desktop file that the metainfo
# names: both names must be files that the package installs.
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/com.example.quorvel.desktop")
[[ -n $icon ]] || fail "the desktop entry names no icon"
icons=$(cd "$root" && find usr/share/icons/hicolor -path "*/apps/*" \( -name "$icon.png" -o -name "$icon.svg" \) | sort)
[[ -n $icons ]] || fail "the desktop entry's Icon=$icon is no icon in the package's hicolor theme"
echo "-- Icon=$icon: ${icons//$'\n'/ }"
launchables=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
  "$root/usr/share/metainfo/com.example.quorvel.metainfo.xml")
[[ -n $launchables ]] || fail "the metainfo names no desktop file to launch"
for launchable in $launchables; do
  [[ -f $root/usr/share/applications/$launchable ]] ||
    fail "the metainfo launches $launchable, which the package does not install"
  echo "-- launchable: usr/share/applications/$launchable"
done
desktop-file-validate "$root/usr/share/applications/com.example.quorvel.desktop" ||
  fail "the installed desktop entry does not validate"
bash "$(dirname "$0")/man.sh" "$root"/usr/share/man/man6/*.6.gz ||
  fail "the installed manual pages have warnings"
[[ $(echo '1*2*3*4' | "$root/usr/games/quorvel-eval") == 24 ]] ||
  fail "the unpacked quorvel-eval does not evaluate"
[[ $("$root/usr/games/quorvel-solve" --version) == "quorvel-solve $version" ]] ||
  fail "the unpacked quorvel-solve does not say version $version"

source "$(dirname "$0")/../support/xvfb.sh"
XVFB_PID=
game=
trap 'kill $game $XVFB_PID 2>/dev/null || true' EXIT
start_xvfb 1024x768 || fail "Xvfb did not start"
"$root/usr/games/quorvel" >"$work/game.log" 2>&1 &
game=$!
for ((i = 0; i < 300; i++)); do
  xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1 && break
  kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "the unpacked game ended"; }
  sleep 0.1
done
xdotool search --onlyvisible --name '^Tavolux$' >/dev/null 2>&1 || fail "the unpacked game showed no window"
echo "-- the unpacked game shows its window"
