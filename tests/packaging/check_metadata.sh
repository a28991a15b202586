#!/usr/bin/env bash
# The menu entry and the software-centre metadata pass the freedesktop validators with nothing
# worse than a hint, and the metainfo's newest release is the version being built.
# Usage: check_metadata.sh <desktop file> <metainfo file> <project version>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR
desktop=$1
metainfo=$2
version=$3
failed=0

# desktop-file-validate exits 0 on warnings and on errors it calls "will be fatal in the future".
if ! report=$(desktop-file-validate "$desktop" 2>&1); then
    failed=1
fi
echo "$report"
if grep -v ': hint: ' <<<"$report" | grep -q .; then
    echo "FAIL: desktop-file-validate reported more than hints for $desktop"
    failed=1
fi

if ! appstreamcli validate --no-net --strict "$metainfo"; then
    echo "FAIL: appstreamcli validate rejected $metainfo"
    failed=1
fi

# Releases are listed newest first.
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*version="\([^"]*\)"/\1/')
if [ "$newest" != "$version" ]; then
    echo "FAIL: newest release in $metainfo is '$newest', the project is $version"
    failed=1
fi

exit "$failed"
