#!/usr/bin/env bash
# Installs what is missing, builds TOLVI with warnings as errors and runs every test: each case on its
# own through CTest, then every test binary once more as a whole, its cases in a shuffled order, so no
# case leans on what another left behind. The shuffle's seed is printed; TOLVI_SHUFFLE_SEED=<seed>
# runs that order again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh --werror
cd build
ctest --output-on-failure -j"$(nproc)"

seed="${TOLVI_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
echo "Every test binary in a shuffled order, seed $seed:"
for binary in bin/test_*; do
  echo "$binary"
  QT_QPA_PLATFORM=offscreen "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
done
