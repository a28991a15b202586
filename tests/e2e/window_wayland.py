#!/usr/bin/env python3
"""The built program as a native Wayland client, on a private weston.

Weston runs nested in a private X server (its x11 backend): its headless backend has no seat,
so no keyboard and no clipboard, which is what this test is about. Keys go to weston's window
through xdotool and reach the program as Wayland keyboard events; the clipboard is read with
wl-paste on the same compositor; the pixels come from weston's window. The program itself gets
no X display at all. Everything the script starts is stopped again by process id.

Usage: window_wayland.py <varnel executable> <scratch folder>
Exit status: 0 passed, 1 failed, 77 skipped (the X server or weston could not start here).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The shared module is read from the source tree, which a run leaves as it was.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from varnel_e2e import (  # noqa: E402
    SKIP, Children, Desktop, Failure, Skip, plain, start_xvfb, wait_for)

SCREEN = (1280, 1024)
OUTPUT = (1100, 900)  # weston's output, a window at the X screen's top left
SOCKET = "varnel-e2e-wayland"
# A busy machine answers slowly; only a hang should fail a wait.
TIMEOUT = 30.0
NAVY = (0, 0, 128)  # the footer, 840 x 70 at 0, 558 of the window's client area
FOOTER = (0, 558, 840, 70)
FIELD_SK = (25, 18, 148, 31)
CALCULATOR_SIZE = (137, 127)


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_weston(children, desktop, runtime, scratch):
    """Weston on the X server; returns its X window, through which keys reach its clients."""
    log = scratch / "weston.log"
    # No input method: weston's own on-screen keyboard would otherwise open over the window
    # whenever a field has the focus, now and then taking the keys meant for the program.
    config = scratch / "weston.ini"
    config.write_text("[input-method]\npath=\n")
    env = dict(desktop.env, XDG_RUNTIME_DIR=str(runtime))
    children.start(
        ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={OUTPUT[0]}",
         f"--height={OUTPUT[1]}", f"--socket={SOCKET}", "--idle-time=0", f"--config={config}",
         f"--log={log}"],
        env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("weston's socket", lambda: True if (runtime / SOCKET).exists() else None,
                 timeout=TIMEOUT)
        found = wait_for("weston's window", lambda: re.search(
            r"window id (\d+)", log.read_text(errors="replace")) if log.exists() else None,
            timeout=TIMEOUT)
    except Failure as failure:
        said = log.read_text(errors="replace")[-1000:] if log.exists() else ""
        raise Skip(f"weston could not start: {failure}; {said}") from None
    return found.group(1)


def window_origin(shot):
    """The client area's top left on weston's output, found by the navy footer."""
    for y in range(shot.height):
        run = 0
        for x in range(shot.width):
            run = run + 1 if shot.at(x, y) == NAVY else 0
            if run == FOOTER[2] - 10:
                return (x - run + 1 - FOOTER[0], y - FOOTER[1])
    return None


def changed_box(before, after, origin, area):
    """The bounding box, in window coordinates, of the pixels in area that differ."""
    left, top, width, height = area
    xs, ys = [], []
    for y in range(top, top + height):
        for x in range(left, left + width):
            at = (origin[0] + x, origin[1] + y)
            if before.at(*at) != after.at(*at):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


class Session:
    def __init__(self, children, desktop, runtime, scratch, binary):
        self.desktop = desktop
        self.scratch = scratch
        self.weston = start_weston(children, desktop, runtime, scratch)
        self.wayland_env = {k: v for k, v in desktop.env.items()
                            if k not in ("DISPLAY",) and not k.startswith(("QT_", "LC_"))}
        self.wayland_env.update(WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=str(runtime))
        env = dict(self.wayland_env, QT_QPA_PLATFORM="wayland", LANG="sk_SK.UTF-8",
                   LC_ALL="sk_SK.UTF-8")
        self.log = scratch / "varnel.log"
        with open(self.log, "wb") as out:
            self.process = children.start([str(binary)], env=env, stdin=subprocess.DEVNULL,
                                          stdout=out, stderr=subprocess.STDOUT)
        # The pointer off weston's window, so that no tooltip opens over what is looked at.
        desktop.xdo("mousemove", str(SCREEN[0] - 5), str(SCREEN[1] - 5))
        self.origin = wait_for("the window on weston's output", self._origin, timeout=TIMEOUT,
                               interval=0.2)
        desktop.xdo("windowfocus", "--sync", self.weston)

    def _origin(self):
        self.check_alive()
        return window_origin(self.desktop.grab(self.weston, "output"))

    def check_alive(self):
        if self.process.poll() is not None:
            said = self.log.read_text(errors="replace")[-2000:]
            raise Failure(f"varnel ended with status {self.process.returncode}: {said}")

    def keys(self, *keys):
        self.desktop.xdo("key", "--delay", "60", *keys)

    def type(self, text):
        self.desktop.xdo("type", "--delay", "60", text)

    def clipboard(self):
        result = subprocess.run(["wl-paste", "--no-newline"], env=self.wayland_env,
                                capture_output=True, timeout=10, check=False)
        return plain(result.stdout.decode("utf-8")) if result.returncode == 0 else None

    def copied(self, key, expected):
        self.keys(key)
        wait_for(f"{key} to put {expected!r} on the clipboard",
                 lambda: True if self.clipboard() == expected else None, timeout=TIMEOUT)
        # wl-paste took the keyboard focus for a moment to read the clipboard; a click on the
        # caption gives it back, as a user would.
        self.desktop.xdo("mousemove", str(self.origin[0] + 300), str(self.origin[1] - 12),
                         "click", "1", "mousemove", str(SCREEN[0] - 5), str(SCREEN[1] - 5))


def check_calculator_under_its_field(session):
    """Alt+Down opens the pop-up calculator right under the Sk field, right edges aligned."""
    field_bottom = FIELD_SK[1] + FIELD_SK[3]
    area = (0, field_bottom, 420, 250)
    before = session.desktop.settled_grab(session.weston, "before_calculator")
    session.keys("alt+Down")
    expected = (FIELD_SK[0] + FIELD_SK[2] - CALCULATOR_SIZE[0], field_bottom, *CALCULATOR_SIZE)
    box = wait_for("the calculator to show", lambda: changed_box(
        before, session.desktop.grab(session.weston, "calculator"), session.origin, area),
        timeout=TIMEOUT, interval=0.2)
    box = changed_box(before, session.desktop.settled_grab(session.weston, "calculator"),
                      session.origin, area)
    check(box is not None and all(abs(a - b) <= 2 for a, b in zip(box, expected)),
          f"the calculator covers {box}, expected {expected} (window coordinates)")
    session.keys("Escape")
    wait_for("the calculator to close", lambda: True if changed_box(
        before, session.desktop.grab(session.weston, "closed"), session.origin, area) is None
        else None, timeout=TIMEOUT, interval=0.2)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    binary, scratch = Path(argv[1]), Path(argv[2])
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    runtime = Path(tempfile.mkdtemp(prefix="varnel-wayland-"))  # mode 0700, as Wayland wants
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    children = Children()
    try:
        missing = [t for t in ("weston", "wl-paste", "xdotool", "import") if not shutil.which(t)]
        if missing:
            raise Failure(f"missing {', '.join(missing)}: run scripts/install-deps.sh")
        display = start_xvfb(children, SCREEN, log=scratch / "xvfb.log", timeout=TIMEOUT)
        desktop = Desktop(children, display, scratch, timeout=TIMEOUT)
        session = Session(children, desktop, runtime, scratch, binary)
        check(not desktop.visible_windows(r"^Varnel"), "the program opened an X window")
        print(f"varnel runs on weston, its window at {session.origin} of the output")

        # The Sk field has the focus and its 0 selected; the EUR field follows the typing.
        session.type("100")
        check_calculator_under_its_field(session)
        session.copied("alt+e", "3,32")
        session.copied("alt+s", "100,00")

        session.keys("ctrl+q")
        try:
            status = session.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("varnel still runs 10 s after Ctrl+Q") from None
        check(status == 0, f"varnel ended with status {status}")
        print("PASS: the window works as a native Wayland client")
        return 0
    except Skip as skip:
        print(f"{'FAIL (every test is required here)' if SKIP != 77 else 'SKIP'}: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAIL: {failure}; pictures and logs in {scratch}")
        log = scratch / "varnel.log"
        if log.exists():
            print(log.read_text(errors="replace")[-2000:])
        return 1
    finally:
        children.stop_all()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
