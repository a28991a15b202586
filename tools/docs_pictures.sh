#!/usr/bin/env bash
# Makes every picture under docs/ again from the program as it is built now. This is the only
# way they are made: each one's recipe is here, so none shows a window that no longer exists
# (the test docs_pictures checks that every docs/*.png has its recipe). Look at them before
# committing them.
# Usage: tools/docs_pictures.sh <build folder>    (e.g. build-release or build-test)
set -euo pipefail
build=$(cd "${1:?usage: tools/docs_pictures.sh <build folder>}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
shot() {
    "$here/tools/screenshot.sh" "$build/app/varnel" "$here/docs/$@"
}

# The README's first picture: 12 345 Sk typed, its notes and coins and its euros.
shot window.png type 12345
# The same at 200 %.
QT_SCALE_FACTOR=2 shot window-2x.png type 12345
# Four decimals chosen after 30,126 Sk, with the remainder line.
shot window-4-decimals.png type 30,126 \; mousemove --window %W 152 146 click 1
# The pop-up calculator under the Sk field, half-way through 12 × 4.
SCREEN=1 CROP=420x260+-10+-10 shot calculator.png type 12 \; key alt+Down \; type '*4'
# Every picture of the program side by side, drawn by the generator itself.
"$build/assets/varnel_asset_generator" --contact-sheet "$here/docs/contact-sheet.png"
echo "wrote every picture in $here/docs"
