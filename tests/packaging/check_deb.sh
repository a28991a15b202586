#!/usr/bin/env bash
# Builds the Debian package from the build folder, has lintian check it, installs it with dpkg
# into a scratch root (never the system's own package database), checks what it installs and
# what it depends on, and runs the installed program headless and in a terminal.
# Usage: check_deb.sh <cpack> <build folder> <project version> <icon folder> <scratch folder>
#        <icon sizes, separated by spaces>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
# The manual pages hold non-ASCII letters (SÚBORY): man, col and grep read them as UTF-8 whatever
# locale the caller has, even none (env -i). C.UTF-8 is always there on Debian.
export LC_ALL=C.UTF-8
cpack=$1
build=$2
version=$3
icon_dir=$4
work=$5
read -ra icon_sizes <<<"$6"

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not build the package"
fi
debs=("$work"/varnel_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "no varnel_${version}_<arch>.deb in $work"
deb=${debs[0]}
echo "Built $(basename "$deb")"

# Depends names no development package, and the platform plugins Qt loads at run time.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# Package names only, alternatives included, without versions.
depends_names=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (:].*//')
depends_on() {
    grep -Fqx "$1" <<<"$depends_names"
}
if grep -q -- '-dev$' <<<"$depends_names"; then
    fail "Depends names a development package"
fi
depends_on qt6-qpa-plugins || fail "Depends lacks qt6-qpa-plugins"
# The window's fixed-size texts are laid out for Tahoma.
depends_on fonts-wine || fail "Depends lacks fonts-wine"

# The footer's web address opens through xdg-open; a Wayland-only session needs qt6-wayland.
recommends=$(dpkg-deb --field "$deb" Recommends)
for recommended in xdg-utils qt6-wayland; do
    tr ',|' '\n' <<<"$recommends" | sed 's/^ *//; s/[ (:].*//' | grep -Fqx "$recommended" ||
        fail "Recommends lacks $recommended: $recommends"
done

# Lintian silent but for notes: no error, no warning, and no note about missing hardening. It
# says so when run as root; that is all.
if ! lintian --info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    fail "lintian reports errors or warnings"
fi
if grep -q 'hardening-' "$work/lintian.log"; then
    cat "$work/lintian.log"
    fail "lintian finds the program without some hardening"
fi
echo "lintian: no error, no warning, no missing hardening"

# apt resolves every dependency on this system (a simulation: nothing is installed).
if ! apt-get install --simulate "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"
    fail "apt cannot install the package here"
fi

# Any drawn icon means the whole set is expected; none at all means they are not drawn yet.
expected_icons=()
for size in "${icon_sizes[@]}"; do
    if [ -f "$icon_dir/${size}x${size}/apps/varnel.png" ]; then
        expected_icons+=("$size")
    fi
done
if [ "${#expected_icons[@]}" -eq 0 ]; then
    echo "NOTE: no icons in $icon_dir yet; the package is checked without them"
elif [ "${#expected_icons[@]}" -ne "${#icon_sizes[@]}" ]; then
    fail "$icon_dir holds icons for sizes ${expected_icons[*]} only, not ${icon_sizes[*]}"
fi

# Every regular file with its mode and owner: nothing missing, nothing stray.
{
    echo "-rwxr-xr-x root/root ./usr/bin/varnel"
    echo "-rw-r--r-- root/root ./usr/share/applications/sk.varnel.Varnel.desktop"
    echo "-rw-r--r-- root/root ./usr/share/doc/varnel/changelog.gz"
    echo "-rw-r--r-- root/root ./usr/share/doc/varnel/copyright"
    echo "-rw-r--r-- root/root ./usr/share/man/man1/varnel.1.gz"
    for language in sk cs hu; do
        echo "-rw-r--r-- root/root ./usr/share/man/$language/man1/varnel.1.gz"
    done
    echo "-rw-r--r-- root/root ./usr/share/metainfo/sk.varnel.Varnel.metainfo.xml"
    for size in "${expected_icons[@]}"; do
        echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/varnel.png"
    done
} | sort >"$work/expected-files"
dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ { print $1, $2, $6 }' | sort >"$work/packaged-files"
if ! diff -u "$work/expected-files" "$work/packaged-files"; then
    fail "the package's files differ from the expected list"
fi

# A scratch root with an empty package database; Depends are checked above, not here.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
# dpkg wants ldconfig and start-stop-daemon on PATH, which a bare caller's (env -i) may lack.
scratch_dpkg() {
    PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --force-not-root --force-depends --log="$work/dpkg.log" "$@"
}
if ! scratch_dpkg --install "$deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "dpkg could not install the package into $root"
fi
[ "$(dpkg-query --root="$root" --show --showformat='${db:Status-Status}' varnel)" = installed ] ||
    fail "dpkg does not list varnel as installed in $root"

# The change log names the version being built; the manual page documents every option.
changelog_head=$(zcat "$root/usr/share/doc/varnel/changelog.gz" | head -n 1)
grep -q "^varnel ($version) " <<<"$changelog_head" ||
    fail "the change log's newest entry is not version $version: $changelog_head"
manual=$(MANWIDTH=80 man --local-file "$root/usr/share/man/man1/varnel.1.gz" 2>&1 | col -b)
for listed in --sk --eur --decimals --breakdown --column --delimiter --locale --encoding --help \
    --version FILES EXAMPLES /usr/bin/varnel; do
    grep -qF -- "$listed" <<<"$manual" || fail "the manual page does not mention $listed"
done
# The translations, as man -L finds them: in their language, and every option in each.
for page in "sk SÚBORY" "cs SOUBORY" "hu FÁJLOK"; do
    language=${page%% *}
    # MANPATH, not --manpath: man-db looks into the language folders of the former only.
    translated=$(MANPATH="$root/usr/share/man" MANWIDTH=80 man -L "$language" varnel 2>&1 |
        col -b)
    for listed in --sk --eur --decimals --breakdown --column --delimiter --locale --encoding \
        --help --version "${page#* }" /usr/bin/varnel; do
        grep -qF -- "$listed" <<<"$translated" ||
            fail "the manual page in $language does not mention $listed"
    done
done
for size in "${expected_icons[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/varnel.png
    file --brief "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "$icon is not a ${size}x${size} PNG: $(file --brief "$icon")"
done

# The menu entry and the metainfo point at what the package installs.
desktop=$root/usr/share/applications/sk.varnel.Varnel.desktop
grep -qx 'Exec=varnel' "$desktop" || fail "the menu entry does not start varnel"
grep -qx 'Icon=varnel' "$desktop" || fail "the menu entry does not show the varnel icon"
grep -q '<launchable type="desktop-id">sk.varnel.Varnel.desktop</launchable>' \
    "$root/usr/share/metainfo/sk.varnel.Varnel.metainfo.xml" ||
    fail "the metainfo does not launch the installed menu entry"

# The program must run on the system's libraries alone, each from a package it depends on.
program=$root/usr/bin/varnel
if readelf --dynamic "$program" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    fail "the installed program carries a run path: $(readelf --dynamic "$program" | grep -E 'R(UN)?PATH')"
fi
libraries=$(env -u LD_LIBRARY_PATH ldd "$program")
if grep -q 'not found' <<<"$libraries"; then
    echo "$libraries"
    fail "the installed program misses libraries"
fi
# dpkg may know a file by its /lib or its /usr/lib name: compare real paths.
package_of() {
    local real candidates line
    real=$(readlink -f "$1")
    candidates=$(dpkg --search "$(basename "$1")" 2>/dev/null || true)
    while IFS= read -r line; do
        if [ -n "$line" ] && [ "$(readlink -f "${line#*: }")" = "$real" ]; then
            echo "${line%%[:,]*}"
            return
        fi
    done <<<"$candidates"
}
# Debian's hardening: position independent, full RELRO with bind-now, a stack protector and
# the fortified C library functions.
headers=$(readelf --file-header --program-headers --dynamic "$program")
grep -Eq 'Type: +DYN' <<<"$headers" || fail "the program is not position independent"
grep -q 'GNU_RELRO' <<<"$headers" || fail "the program has no RELRO segment"
grep -Eq '\(FLAGS_1\).*\bNOW\b|\(BIND_NOW\)|\(FLAGS\).*\bBIND_NOW\b' <<<"$headers" ||
    fail "the program is not linked with bind-now"
grep -Eq '\(FLAGS_1\).*\bPIE\b' <<<"$headers" || fail "the program is not marked PIE"
imports=$(readelf --dyn-syms --wide "$program")
grep -q '__stack_chk_fail' <<<"$imports" || fail "the program has no stack protector"
grep -Eq '__[a-z0-9_]+_chk\b' <<<"$imports" || fail "the program uses no fortified function"
echo "The program is hardened"

needed=$(readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -q '^libQt6Widgets\.so' <<<"$needed" || fail "the program does not link Qt Widgets: $needed"
# ldd writes "name => path"; the dynamic loader, which ARM binaries list among NEEDED, it
# writes as its path alone.
path_of() {
    awk -v name="$1" '$1 == name && $2 == "=>" { print $3; exit }
        $1 ~ /^\// && substr($1, length($1) - length(name)) == "/" name { print $1; exit }' \
        <<<"$libraries"
}
for library in $needed; do
    path=$(path_of "$library")
    owner=$(package_of "$path")
    [ -n "$owner" ] || fail "$library ($path) belongs to no Debian package"
    echo "$library from $owner"
    depends_on "$owner" || fail "$library comes from $owner, which Depends lacks"
done

# It runs its event loop until stopped, so still running when timeout stops it is success.
status=0
env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH QT_QPA_PLATFORM=offscreen \
    timeout --kill-after=2 3 "$program" >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
    cat "$work/run.log"
    fail "the installed program ended by itself with status $status instead of running on"
fi
echo "The installed program ran until stopped"

# Without any display the command line still works.
no_display=(env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    -u LC_ALL -u LC_NUMERIC LANG=C.UTF-8)
[ "$("${no_display[@]}" "$program" --version)" = "varnel $version" ] ||
    fail "varnel --version does not print 'varnel $version'"
converted=$("${no_display[@]}" "$program" --sk 12345)
[ "$converted" = "12,345.00 Sk = 409.78 EUR" ] || fail "varnel --sk 12345 printed '$converted'"
echo "The installed program converts in a terminal without a display"

# Removing it leaves nothing behind in the scratch root.
scratch_dpkg --purge varnel >"$work/purge.log" 2>&1 || fail "dpkg could not remove the package"
left=$(find "$root" -path "$root/var" -prune -o -type f -print | head -n 5)
[ -z "$left" ] || fail "removing the package left files behind: $left"
echo "The package installs into and purges from a scratch root"
