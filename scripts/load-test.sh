#!/usr/bin/env bash
# Runs the tests on a machine kept busy, as CI's machines often are: a busy loop of its own on every
# core, and meanwhile each real-window run 30 times and every other test case up to 5 times (each
# until its first failure), then lists every failure it saw. It retries nothing: a failure counts,
# and so does a real-window run that had to click or ask for the keyboard again.
#   scripts/load-test.sh [RUNS] [REPEATS]   how often each real-window run and each other case runs
# Installs what is missing and builds first, as scripts/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
repeats="${2:-5}"
scripts/setup.sh --tests
scripts/build.sh --werror >/dev/null

logs=$(mktemp -d)
load=()
stop_load() {
  for p in "${load[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${load[@]}"; do wait "$p" 2>/dev/null || true; done
  load=()
}
trap 'stop_load; rm -rf "$logs"' EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  load+=($!)
done
echo "Load: ${#load[@]} busy loops, one a core."

cd build
failures=()
real_runs=0
real_failed=0
# The real-window script says when a window did not react and it clicked or asked for the keyboard
# again, as a person would. That saves the run, but under load it must not be needed: a run with a
# repeat fails here, and the repeats are counted.
repeated=': (clicking|asking) again$'
again=0
mapfile -t real_tests < <(ctest -N -R '^RealWindow\.' | sed -n 's/^ *Test *#[0-9]*: //p')
[ ${#real_tests[@]} -eq 2 ] || { echo "expected the two real-window tests, found: ${real_tests[*]:-none}"; exit 1; }
for name in "${real_tests[@]}"; do
  for run in $(seq "$runs"); do
    real_runs=$((real_runs + 1))
    status=0
    ctest -V -R "^${name//./\\.}\$" >"$logs/run.log" 2>&1 || status=$?
    run_again=$(grep -cE "$repeated" "$logs/run.log" || true)
    again=$((again + run_again))
    if [ "$status" -ne 0 ]; then
      real_failed=$((real_failed + 1))
      failures+=("$name, run $run of $runs:"$'\n'"$(tail -n 25 "$logs/run.log")")
    elif [ "$run_again" -gt 0 ]; then
      real_failed=$((real_failed + 1))
      failures+=("$name, run $run of $runs, passed but repeated $run_again times:"$'\n'"$(grep -E "$repeated" "$logs/run.log")"$'\n'"$(tail -n 25 "$logs/run.log")")
    fi
    echo "$name: run $run of $runs, $real_failed failed so far"
  done
done

echo "Every other test case, each up to $repeats times:"
offscreen_failed=0
if ! ctest -E '^RealWindow\.' --repeat until-fail:"$repeats" --output-on-failure -j"$(nproc)" >"$logs/offscreen.log" 2>&1; then
  true
fi
offscreen_cases=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$logs/offscreen.log")
mapfile -t offscreen_failures < <(sed -n '/^The following tests FAILED:/,$p' "$logs/offscreen.log" | sed -n 's/^[[:space:]]*[0-9]* - \(.*\)$/\1/p')
offscreen_failed=${#offscreen_failures[@]}
[ -n "$offscreen_cases" ] || { echo "CTest ran no cases:"; tail -n 40 "$logs/offscreen.log"; exit 1; }
for name in "${offscreen_failures[@]}"; do failures+=("$name (repeated until its first failure)"); done
if [ "$offscreen_failed" -gt 0 ]; then
  failures+=("the other cases' output:"$'\n'"$(grep -B 30 -E '\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception' "$logs/offscreen.log" | tail -n 200)")
fi
stop_load

echo
if [ ${#failures[@]} -gt 0 ]; then
  echo "Failures seen:"
  for f in "${failures[@]}"; do printf '%s\n\n' "$f"; done
fi
echo "Under load: $real_failed of $real_runs real-window runs failed or repeated a click or keyboard request ($again repeats); $offscreen_failed of $offscreen_cases other cases failed, each run up to $repeats times."
[ "$real_failed" -eq 0 ] && [ "$offscreen_failed" -eq 0 ]
