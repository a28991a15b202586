#!/usr/bin/env bash
# The committed catalogues are exactly what lupdate makes of today's sources (no text missing,
# none left over), and every text in them is translated.
# Usage: check_catalogues.sh <lupdate> <include dir> <scratch dir> <lupdate options, ;-separated>
#            <.ts files...> -- <sources...>
set -euo pipefail
lupdate=$1
include=$2
scratch=$3
IFS=';' read -r -a options <<<"$4"
shift 4
catalogues=()
while [ "$1" != "--" ]; do
    catalogues+=("$1")
    shift
done
shift
failed=0

rm -rf "$scratch"
mkdir -p "$scratch"
for catalogue in "${catalogues[@]}"; do
    copy="$scratch/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    "$lupdate" -silent "${options[@]}" -I "$include" "$@" -ts "$copy"
    if ! diff -u "$catalogue" "$copy"; then
        echo "FAIL: $catalogue does not match the sources; build the target update_translations," \
            "translate what it marks unfinished and commit the catalogue"
        failed=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$catalogue"; then
        echo "FAIL: $catalogue has texts without a translation"
        failed=1
    fi
done
exit "$failed"
