#!/usr/bin/env bash
# Builds Varnel with every warning fatal (installing what is missing) and runs every test, block
# by block: `scripts/test.sh` runs them all, `scripts/test.sh sanitizers` (or several names) only
# those named. Each block runs even when one before failed, so one failure does not hide
# another; each block's minutes are printed, and the exit status is non-zero if any failed.
# A block that cannot run on this machine's processor (scripts/processors.sh says which and
# why) is reported as not run, with the reason, and fails nothing.
# A block is a function block_<name> and its name in the list `blocks` below.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/processors.sh
# Every tool the tests need is installed below: a test that would skip for want of one, or
# because its X server or bus did not start, fails here instead.
export VARNEL_REQUIRE_ALL_TESTS=1

# The unit, widget, end-to-end and package tests, the benchmarks' smoke runs and the checks of
# the sources (build-test/).
block_linux() {
    cmake --preset test >/dev/null && cmake --build --preset test && ctest --preset test
}
# The same tests on a second build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/); the test preset says which tests it leaves out.
block_sanitizers() {
    cmake --preset sanitize >/dev/null && cmake --build --preset sanitize &&
        ctest --preset sanitize
}
# The fuzz targets: a clang build of their own (libFuzzer, ASan, UBSan) in build-fuzz/, then
# each target for VARNEL_FUZZ_SECONDS from its seeds and from what earlier runs found.
block_fuzzers() {
    local clang
    clang=$(command -v clang++-14 || command -v clang++) || {
        echo "No clang++: scripts/install-deps.sh test installs it" >&2
        return 1
    }
    cmake -S tests/fuzz/clang -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER="$clang" \
        -DVARNEL_WERROR=ON >/dev/null &&
        cmake --build build-fuzz && ctest --test-dir build-fuzz --output-on-failure
}
# The plain layers, the core and the text rules, and their tests with clang and libc++, the
# C++ library of clang toolchains such as Emscripten's and macOS's (build-libcxx/).
block_libcxx() {
    cmake --preset libcxx >/dev/null && cmake --build --preset libcxx && ctest --preset libcxx
}
# The conversion core as Windows programs: MinGW-w64, its tests under Wine
# (build-windows-core/).
block_windows() {
    cmake --preset windows-core >/dev/null && cmake --build --preset windows-core &&
        ctest --preset windows-core
}

# The conversion core on other processors: Debian's cross compiler, its tests under qemu-user
# (build-<name>/): 64-bit ARM, 32-bit ARM (no 128-bit integers) and s390x (big-endian). On a
# machine of that processor the native compiler builds it and the tests run as they are.
cross() {
    cmake --preset "$1" >/dev/null && cmake --build --preset "$1" && ctest --preset "$1"
}
block_aarch64() { cross aarch64; }
block_armhf() { cross armhf; }
block_s390x() { cross s390x; }

# The page: the site built by Emscripten (build-web/), served on a free loopback port to a
# headless Chromium that types, pastes, clicks, taps, copies, reads the page as a screen reader
# does and goes offline; then its conversions against the command line's (build-test/), and
# the page's benchmarks once briefly.
block_web() {
    cmake --preset web >/dev/null && cmake --build --preset web &&
        cmake --preset test >/dev/null && cmake --build --preset test --target varnel || return 1
    local status=0
    /usr/bin/python3 tests/web/chromium_test.py build-web/site build-web/chromium-test || status=1
    /usr/bin/python3 tests/web/same_as_command_line.py build-web/site build-test/app/varnel \
        build-web/same-test || status=1
    /usr/bin/python3 bench/web/bench_page.py build-web/site build-web/bench --runs 1 || status=1
    return $status
}

blocks=(linux sanitizers fuzzers libcxx aarch64 armhf s390x windows web)

usage() {
    echo "usage: $0 [block...]; the blocks, in the order they run: ${blocks[*]}" >&2
    exit 2
}

chosen=("$@")
if [ "${#chosen[@]}" -eq 0 ]; then
    chosen=("${blocks[@]}")
fi
for name in "${chosen[@]}"; do
    [[ " ${blocks[*]} " == *" $name "* ]] || usage
done

scripts/install-deps.sh test || exit 1

minutes() {  # minutes SECONDS: "2.5 min"
    printf '%d.%d min' $(($1 / 60)) $(($1 % 60 / 6))
}

failed=()
not_run=()
summary=()
for name in "${chosen[@]}"; do
    echo "=== $name"
    started=$SECONDS
    reason=$(block_unavailable "$name")
    if [ -n "$reason" ]; then
        echo "=== $name: not run: $reason"
        not_run+=("$name")
        summary+=("$(printf '%-12s %-7s %s' "$name" "not run" "$reason")")
        continue
    fi
    if "block_$name"; then
        result=passed
    else
        result=FAILED
        failed+=("$name")
    fi
    took=$(minutes $((SECONDS - started)))
    echo "=== $name: $result, $took"
    summary+=("$(printf '%-12s %-7s %s' "$name" "$result" "$took")")
done

echo "=== Blocks"
printf '%s\n' "${summary[@]}"
if [ "${#failed[@]}" -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
if [ "${#not_run[@]}" -gt 0 ]; then
    echo "All tests passed that this $machine_arch machine can run; not run: ${not_run[*]}"
else
    echo "All tests passed"
fi
