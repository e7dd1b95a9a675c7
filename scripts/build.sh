#!/usr/bin/env bash
# Configures and builds TOLVI into build/ (the game lands in build/bin). With --werror, warnings stop
# the build; the test command asks for it, a player's build does not. Targets named after the options
# are built alone (the play command builds the game's); without any, everything is, tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--werror" ]; then
  options+=(-DTOLVI_WERROR=ON)
  shift
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake -S . -B build "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
