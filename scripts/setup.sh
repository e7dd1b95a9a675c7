#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing TOLVI need, when any is missing.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev qt6-multimedia-dev libjpeg62-turbo-dev libgtest-dev
  # The X11 client library, through which a window that draws its own frame tells the window manager.
  libxcb1-dev
  # Free faces that stand in for the Windows fonts the game's windows name.
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core
  # Russian texts for Qt's own colour and file dialogs.
  qt6-translations-l10n
)
# clang with its libFuzzer runtime, for scripts/fuzz.sh.
fuzzing=(clang libclang-rt-14-dev)
case "${1:-}" in
  # The real-window test: a virtual X server, a window manager, and tools that drive the windows,
  # read their hints and look at their pixels; and the fuzz targets, which the test command runs.
  --tests) packages+=(xvfb xdotool openbox x11-utils wmctrl imagemagick "${fuzzing[@]}") ;;
  --fuzz) packages+=("${fuzzing[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
