#!/usr/bin/env bash
# Takes a screenshot of the real window under a private Xvfb, optionally after typing.
# Usage: tools/screenshot.sh <varnel-binary> <out.png> [xdotool command [; xdotool command]...]
# %W in a command stands for the window's id. SCREEN=1 grabs the whole screen, so that pop-ups
# outside the window show too. QT_SCALE_FACTOR=2 shows the window as on a 200 % screen; the
# virtual screen then grows to fit it (XVFB_SCREEN=WxHxDEPTH sets it explicitly).
# CROP=WxH+X+Y keeps only that part, X and Y counted from the window's top-left corner (also
# with SCREEN=1; they may be negative: CROP=420x260+-10+-10).
# The window speaks the language LANGUAGE names (Slovak when unset), with Slovak number
# formats either way: LANGUAGE=cs tools/screenshot.sh ...
# Example: tools/screenshot.sh build-release/app/varnel /tmp/window.png type 12345 \; \
#              mousemove --window %W 152 146 click 1
# The pictures under docs/ are made by tools/docs_pictures.sh, which calls this one.
set -euo pipefail
binary=$1
out=$2
shift 2

display=:$((90 + RANDOM % 100))
scale=${QT_SCALE_FACTOR:-1}
default_screen=$(awk -v s="$scale" 'BEGIN { w = int(1024 * s); h = int(768 * s); if (w < 1024) w = 1024; if (h < 768) h = 768; printf "%dx%dx24", w, h }')
Xvfb "$display" -screen 0 "${XVFB_SCREEN:-$default_screen}" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    kill "${app:-}" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

LANG=sk_SK.UTF-8 LC_ALL=sk_SK.UTF-8 LANGUAGE="${LANGUAGE:-sk}" "$binary" &
app=$!
window=$(xdotool search --sync --onlyvisible --name 'Varnel' | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool click --window "$window" 1
sleep 0.5
command=()
run_command() {
    if [ ${#command[@]} -gt 0 ]; then
        xdotool "${command[@]//%W/$window}"
        sleep 0.3
    fi
    command=()
}
for arg in "$@"; do
    if [ "$arg" = ";" ]; then
        run_command
    else
        command+=("$arg")
    fi
done
run_command
sleep 0.2
if [ "${SCREEN:-0}" = 1 ]; then
    import -window root "$out"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    origin_x=$X
    origin_y=$Y
else
    import -window "$window" "$out"
    origin_x=0
    origin_y=0
fi
if [ -n "${CROP:-}" ]; then
    [[ $CROP =~ ^([0-9]+x[0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || {
        echo "CROP must be WxH+X+Y, not $CROP" >&2
        exit 2
    }
    x=$((origin_x + BASH_REMATCH[2]))
    y=$((origin_y + BASH_REMATCH[3]))
    convert "$out" -crop "${BASH_REMATCH[1]}+$x+$y" +repage "$out"
fi
echo "wrote $out"
