#!/usr/bin/env bash
# The include rules of the tree, so its folders keep showing the design: the platform layer includes
# no game code; the core/ folders hold the rules without Qt and include only one another; ui/ (the
# windows and the shared state) includes no subsystem but their core/ headers; and no subsystem's
# handlers reach into the shell. Run from CTest with the source folder as argument.
set -euo pipefail
cd "$1"

status=0
# Reports the quoted includes of the given files that do not match `allowed`.
check() {
  local rule=$1 allowed=$2
  shift 2
  local found
  found=$(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" /dev/null | grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)" || true)
  if [ -n "$found" ]; then
    echo "$rule:"
    echo "$found"
    status=1
  fi
}
sources() { find "$@" -name '*.h' -o -name '*.cpp'; }

mapfile -t platform < <(sources platform)
mapfile -t core < <(sources platform/core tasks/core board/core shell/core)
mapfile -t ui < <(sources ui)
mapfile -t subsystems < <(sources tasks board sample settings)

check "platform/ includes only the platform" 'platform/' "${platform[@]}"
check "core/ folders include only core/ folders" '(tasks|board|shell|platform)/core/' "${core[@]}"
check "ui/ includes only ui/, platform/ and core/ headers" 'ui/|platform/|(tasks|board|shell)/core/' "${ui[@]}"
check "tasks/, board/, sample/ and settings/ include nothing of shell/" \
  'ui/|platform/|tasks/|board/|sample/|settings/' "${subsystems[@]}"
exit $status
