#!/usr/bin/env bash
# Builds one fuzz target with clang and libFuzzer into build-fuzz/ and runs it for SECONDS seconds,
# starting from its corpus in tests/fuzz/corpus/. New inputs it finds go to build-fuzz/found/TARGET;
# an input that breaks a property or a sanitizer check is saved in build-fuzz/crashes/ (add it to
# the corpus once the fault is mended, so every test run replays it).
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(ini_text bmp jpeg wave help_text)
if [ $# -ne 2 ] || [[ ! " ${targets[*]} " == *" $1 "* ]] || [[ ! "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: ${targets[*]})" >&2
  exit 2
fi
target=$1
seconds=$2

scripts/setup.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOLVI_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "fuzz_$target"
mkdir -p "build-fuzz/found/$target" build-fuzz/crashes
exec "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
  -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/found/$target" "tests/fuzz/corpus/$target"
