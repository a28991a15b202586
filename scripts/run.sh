#!/usr/bin/env bash
# Builds Varnel in Release (installing only what that needs) and starts it; arguments go to the
# program, so `scripts/run.sh --sk 100` converts in the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release
exec build-release/app/varnel "$@"
