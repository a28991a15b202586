#!/usr/bin/env bash
# Builds Varnel with every warning fatal (installing what is missing) and runs every test: the
# Linux suite, then the core as Windows programs under Wine. Each block runs even when the one
# before failed, so one failure does not hide another; the exit status is non-zero if any did.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test || exit 1

failed=()
block() {  # block NAME COMMAND...: runs one block, timed, and remembers a failure
    local name=$1 started=$SECONDS
    shift
    echo "=== $name"
    if ! "$@"; then
        failed+=("$name")
    fi
    echo "=== $name: $((SECONDS - started)) s"
}

linux() {
    cmake --preset test >/dev/null && cmake --build --preset test && ctest --preset test
}
windows() {
    cmake --preset windows-core >/dev/null && cmake --build --preset windows-core &&
        ctest --preset windows-core
}

block "Linux suite" linux
# Debian keeps wine64 out of PATH.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null &&
    { command -v wine64 || command -v wine || [ -x /usr/lib/wine/wine64 ]; } >/dev/null; then
    block "Windows core" windows
else
    echo "Skipping the Windows core tests: MinGW-w64 or Wine is not installed"
fi

if [ "${#failed[@]}" -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
echo "All tests passed"
