#!/usr/bin/env bash
# Installs the Debian 12 packages Varnel needs to build, test and run.
# Quiet and idempotent: apt is not touched when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    fonts-wine fonts-dejavu-core
    xvfb xauth xdotool xclip x11-utils imagemagick locales python3
    desktop-file-utils appstream dpkg-dev file lintian scdoc man-db
    g++-mingw-w64-x86-64-posix wine64 googletest
    at-spi2-core dbus-x11 python3-pyatspi libxcb-damage0-dev
)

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

# The end-to-end test runs the program under the Slovak locale.
if ! locale -a 2>/dev/null | grep -qi '^sk_SK\.utf-\?8$'; then
    echo "Generating the sk_SK.UTF-8 locale"
    if ! grep -q '^sk_SK.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'sk_SK.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo_cmd[@]}" locale-gen >/dev/null
fi
