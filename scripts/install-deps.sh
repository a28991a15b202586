#!/usr/bin/env bash
# Installs the Debian 12 packages Varnel needs, in one of four sets:
#   run      build the Release program and start it (scripts/run.sh)
#   package  the above, and build the Debian package from it (cpack)
#   web      build the page with Emscripten (the preset web) and serve it (scripts/web.sh)
#   test     everything: build and run every test (scripts/test.sh); the default
# Quiet and idempotent: apt is not touched when everything is already there. Recommends are
# left out, so what a set needs is named here.
set -euo pipefail
source "$(dirname "$0")/processors.sh"

set_name=${1:-test}

# Compiler, CMake, Qt's development files with the translation tools the build runs, the platform
# plugins the window opens with, the Tahoma it is laid out for, Qt's own translated texts, and
# libxcb's headers for the paste that reads another program's clipboard itself.
run_packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-qpa-plugins qt6-translations-l10n
    fonts-wine fonts-dejavu-core libxcb1-dev
)
# The manual page, dpkg-shlibdeps for the package's Depends, and file for cpack's stripping.
package_packages=(
    scdoc dpkg-dev file
)
# Debian's Emscripten for the page (it brings its Node and clang), and Python for the catalogue
# and the server that serves it.
web_packages=(
    cmake ninja-build emscripten python3
)
# The suites: unit and widget tests, benchmarks, fuzzers, the formatting check, the end-to-end
# tests on a private X server and on a private weston, the package and metadata checks, and the
# page in a headless Chromium driven through its WebDriver. Then what the blocks for the
# Windows core and the core on each processor need on this machine.
test_packages=(
    build-essential pkg-config libgl-dev qt6-base-dev-tools
    libgtest-dev libgmock-dev googletest libbenchmark-dev libmpfr-dev
    clang clang-format libclang-rt-14-dev libc++-dev libc++abi-dev
    xvfb xauth xdotool xclip x11-utils imagemagick locales python3
    desktop-file-utils appstream lintian man-db
    at-spi2-core dbus-x11 python3-pyatspi libxcb-damage0-dev libxtst-dev libxdamage-dev
    weston qt6-wayland wl-clipboard
    chromium chromium-driver python3-selenium
)
for block in windows "${core_blocks[@]%%:*}"; do
    for p in $(block_packages "$block"); do
        [[ " ${test_packages[*]} " == *" $p "* ]] || test_packages+=("$p")
    done
done

case "$set_name" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    web) packages=("${web_packages[@]}") ;;
    test)
        packages=("${run_packages[@]}" "${package_packages[@]}" "${web_packages[@]}"
            "${test_packages[@]}")
        ;;
    *)
        echo "usage: $0 [run|package|web|test]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
        missing+=("$p")
    fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ "$set_name" = test ] || exit 0

# The end-to-end test runs the program under the Slovak locale.
if ! locale -a 2>/dev/null | grep -qi '^sk_SK\.utf-\?8$'; then
    echo "Generating the sk_SK.UTF-8 locale"
    if ! grep -q '^sk_SK.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'sk_SK.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
