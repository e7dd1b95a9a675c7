#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no test binary) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh tolvi
exec build/bin/tolvi
