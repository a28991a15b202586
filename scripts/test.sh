#!/usr/bin/env bash
# Builds Varnel with every warning fatal (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_WERROR=ON >/dev/null
cmake --build build-test
cd build-test
ctest --output-on-failure
