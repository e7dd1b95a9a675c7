#!/usr/bin/env bash
# Configures and builds TOLVI into build/ (the game lands in build/bin). With --werror, warnings stop
# the build; the test command asks for it, a player's build does not.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--werror" ]; then
  options+=(-DTOLVI_WERROR=ON)
fi
cmake -S . -B build "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)"
