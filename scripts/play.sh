#!/usr/bin/env bash
# Installs what is missing, builds TOLVI and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/bin/tolvi
