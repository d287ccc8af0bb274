#!/usr/bin/env bash
# Installs the Debian 12 packages that Quorvel needs. Only Debian's own packages
# are used; packages already present are skipped.
#   setup-debian.sh          what building, running and testing need
#   setup-debian.sh --game   only what building and running the game need
# Root is needed only when something is missing: then a user other than root
# installs through sudo, or, without sudo, is told the command to run as root.
set -euo pipefail

game_packages=(
  # compiler and build tools
  g++ cmake ninja-build
  # Qt 6 Widgets with its tools, its X11 and Wayland platforms, its Chinese texts
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-translations-l10n
  libgl-dev
  # Qt SQL's SQLite driver, a plugin, for the kept record; SQLite's own
  # header and library, which read the record's rows on the driver's connection
  libqt6sql6-sqlite libsqlite3-dev
  # Qt's translation tools
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  # fonts: CJK glyphs, and the metric twin of Arial
  fonts-wqy-microhei fonts-liberation fontconfig
)
test_packages=(
  build-essential pkg-config git
  clang libclang-rt-14-dev          # libFuzzer and the sanitizer runtimes
  clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # a real X server for the end-to-end test, and what drives and looks at it
  xvfb xauth xdotool x11-utils imagemagick openbox libx11-dev xclip
  sqlite3                           # reads the record file in the package's own test
  # packaging: the Debian build, its checker, the manual pages, the desktop files
  debhelper lintian man-db groff-base desktop-file-utils appstream dpkg-dev file
)

case ${1:-} in
  --game) packages=("${game_packages[@]}") ;;
  "") packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup-debian.sh [--game]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup-debian: all ${#packages[@]} packages present, nothing to install (no root needed)"
  exit 0
fi

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [[ $(id -u) == 0 ]]; then
  echo "setup-debian: installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  "${install[@]}" >/dev/null
elif command -v sudo >/dev/null; then
  echo "setup-debian: installing ${#missing[@]} missing packages through sudo (installing needs root): ${missing[*]}"
  sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  sudo env DEBIAN_FRONTEND=noninteractive "${install[@]}" >/dev/null
else
  echo "setup-debian: ${#missing[@]} packages are missing and installing them needs root; as root, run:" >&2
  echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
