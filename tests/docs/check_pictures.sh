#!/usr/bin/env bash
# Every picture under docs/ has its recipe in tools/docs_pictures.sh, so that it can be made
# again from today's program instead of being left behind by it, and the tool, the README and
# the pages under docs/ name no picture that is not there.
# Usage: check_pictures.sh <project folder>
set -euo pipefail
project=$1
tool=$project/tools/docs_pictures.sh
failed=0

made=$(grep -v '^ *#' "$tool" | grep -oE '[a-z0-9-]+\.png' | sort -u)
for picture in "$project"/docs/*.png; do
    name=$(basename "$picture")
    if ! grep -qx "$name" <<<"$made"; then
        echo "FAIL: docs/$name has no recipe in tools/docs_pictures.sh"
        failed=1
    fi
done
named=$(grep -oE 'docs/[a-z0-9-]+\.png' "$project/README.md" | sed 's|docs/||')
named+=" "$(cat "$project"/docs/*.md | grep -oE '\]\([a-z0-9-]+\.png\)' | tr -d '])(')
for name in $made $(printf '%s\n' $named | sort -u); do
    if [ ! -f "$project/docs/$name" ]; then
        echo "FAIL: docs/$name is named but not there"
        failed=1
    fi
done
exit "$failed"
