#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quorvel need.
# Only Debian's own packages are used; packages already present are skipped.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev          # libFuzzer and the sanitizer runtimes
  clang-format
  # Qt 6 Widgets, its tools and its Chinese translations
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
  libgl-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # a real X server for the end-to-end test, and what drives and looks at it
  xvfb xauth xdotool x11-utils imagemagick openbox libx11-dev xclip
  # fonts: CJK glyphs, and the metric twin of Arial
  fonts-wqy-microhei fonts-liberation fontconfig
  # packaging checks
  desktop-file-utils appstream dpkg-dev file
)

if [[ $(id -u) != 0 ]]; then
  echo "setup-debian: run as root (it installs Debian packages)" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup-debian: installing ${#missing[@]} packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "setup-debian: all packages present"
fi
