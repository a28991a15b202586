#!/usr/bin/env bash
# Builds the Debian package twice from one build, the second time under another umask, time
# zone, locale and folder, and requires the same bytes; then checks what makes that hold
# between builds too: every time in the package is the source's date, every owner root, and
# the program names no build folder.
# Usage: check_reproducible.sh <cpack> <build folder> <source folder> <scratch folder>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
cpack=$1
build=$2
source=$3
work=$4

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$work"
mkdir -p "$work/first" "$work/second"
make_deb() {  # <output folder>
    if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1/cpack.log" 2>&1; then
        cat "$1/cpack.log"
        fail "cpack could not build the package"
    fi
}
(umask 022 && cd "$work/first" && make_deb "$work/first")
(umask 077 && cd / && TZ=Asia/Kathmandu LC_ALL=C.UTF-8 make_deb "$work/second")
first=("$work"/first/varnel_*.deb)
second=("$work"/second/varnel_*.deb)
if ! cmp "${first[0]}" "${second[0]}"; then
    diff <(dpkg-deb --contents "${first[0]}") <(dpkg-deb --contents "${second[0]}") || true
    fail "two builds of the package differ"
fi
echo "Two builds of $(basename "${first[0]}") are identical"
deb=${first[0]}

# The date of the last commit, as the build takes it when SOURCE_DATE_EPOCH is not given.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    epoch=$(git -C "$source" log -1 --format=%ct)
    stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
    # The archive's members, then every file and folder in its control and data parts.
    members=$(ar tv "$deb" | awk '{ print $2 }' | sort -u)
    [ "$members" = 0/0 ] || fail "archive members not owned by 0/0: $members"
    for part in ctrl fsys; do
        odd=$(dpkg-deb --$part-tarfile "$deb" | TZ=UTC tar -tv --full-time |
            awk -v stamp="$stamp" '$2 != "root/root" || $4 " " $5 != stamp')
        [ -z "$odd" ] || fail "$part members not owned by root or not dated $stamp: $odd"
    done
    echo "Every member is root's and dated $stamp, the last commit"
fi

# No folder of the build in the program, neither the sources' nor the build's.
mkdir -p "$work/tree"
dpkg-deb --extract "$deb" "$work/tree"
for folder in "$(cd "$source" && pwd -P)" "$(cd "$build" && pwd -P)"; do
    if grep -qaF -- "$folder" "$work/tree/usr/bin/varnel"; then
        fail "the program names the build folder $folder"
    fi
done
echo "The program names no build folder"
