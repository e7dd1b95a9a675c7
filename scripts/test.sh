#!/usr/bin/env bash
# Installs what is missing, builds TOLVI with warnings as errors and runs every test: each case on its
# own through CTest, then every test binary once more as a whole, its cases in a shuffled order, so no
# case leans on what another left behind. The shuffle's seed is printed; TOLVI_SHUFFLE_SEED=<seed>
# runs that order again. Last it builds the fuzz targets as scripts/fuzz.sh does and fuzzes each for a
# few seconds from its corpus, so the fuzz command cannot break unseen; a fault found fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh --werror
cd build
ctest --output-on-failure -j"$(nproc)"
# When a window did not react, the real-window script clicks or asks for the keyboard again, as a
# person would; here that passes, and only the count shows (scripts/load-test.sh fails on it).
repeats=$(grep -cE ': (clicking|asking) again$' Testing/Temporary/LastTest.log || true)
echo "The real-window runs repeated a click or keyboard request ${repeats:-0} times."

seed="${TOLVI_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
echo "Every test binary in a shuffled order, seed $seed:"
for binary in bin/test_*; do
  echo "$binary"
  QT_QPA_PLATFORM=offscreen "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
done
cd ..

scripts/fuzz.sh --all 5
