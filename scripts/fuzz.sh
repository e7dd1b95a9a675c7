#!/usr/bin/env bash
# Builds fuzz targets with clang and libFuzzer into build-fuzz/ and runs each for SECONDS seconds,
# starting from its corpus in tests/fuzz/corpus/: one TARGET, or with --all every one in turn (the
# test command does so for a few seconds each, so this build cannot break unseen; it prints only each
# run's final figures and what a fault reports, not the progress lines). New inputs a run finds go to
# build-fuzz/found/TARGET; an input that breaks a property or a sanitizer check is saved in
# build-fuzz/crashes/ and fails the command (add it to the corpus once the fault is mended, so every
# test run replays it).
#   scripts/fuzz.sh TARGET|--all SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

all=(ini_text bmp jpeg wave help_text)
usage() {
  echo "usage: scripts/fuzz.sh TARGET|--all SECONDS   (TARGET: ${all[*]})" >&2
  exit 2
}
[ $# -eq 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || usage
quiet=()
if [ "$1" = --all ]; then
  targets=("${all[@]}")
  # An input that takes over a minute is a hang: it fails the run instead of waiting out libFuzzer's
  # own 20 minutes.
  quiet=(-verbosity=0 -print_final_stats=1 -timeout=60)
elif [[ " ${all[*]} " == *" $1 "* ]]; then
  targets=("$1")
else
  usage
fi
seconds=$2

scripts/setup.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOLVI_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p build-fuzz/crashes
failed=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/found/$target"
  echo "Fuzzing $target for $seconds s from its corpus:"
  "build-fuzz/bin/fuzz_$target" "${quiet[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/found/$target" "tests/fuzz/corpus/$target" ||
    failed+=("$target")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found a fault in: ${failed[*]} (the input is in build-fuzz/crashes/)" >&2
  exit 1
fi
