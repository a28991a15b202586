#!/usr/bin/env bash
# Builds Varnel with every warning fatal (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test

# The core once more as Windows programs, run under Wine (Debian keeps wine64 out of PATH).
if command -v x86_64-w64-mingw32-g++-posix >/dev/null &&
    { command -v wine64 || command -v wine || [ -x /usr/lib/wine/wine64 ]; } >/dev/null; then
    cmake --preset windows-core >/dev/null
    cmake --build --preset windows-core
    ctest --preset windows-core
else
    echo "Skipping the Windows core tests: MinGW-w64 or Wine is not installed"
fi
