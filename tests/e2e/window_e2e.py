#!/usr/bin/env python3
"""Drives the built program in a private X server the way a user does.

Keys and clicks go in through xdotool, the clipboard shared with other programs is read and
written with xclip, and the real window's pixels come from ImageMagick's import. Everything the
script starts is stopped again by process id, also when a check fails or the test is killed.

Usage: window_e2e.py <varnel executable> <scratch folder> <clipboard owner executable>
Exit status: 0 passed, 1 failed, 77 skipped (no X server could be started here).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# The shared module is read from the source tree, which a run leaves as it was.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from varnel_e2e import (  # noqa: E402
    NBSP, SKIP, Children, Desktop, Failure, HungClipboardOwner, Skip, colour_share,
    program_environment, start_xvfb, text_pixels, wait_for)

# The version comes from project() through the test's environment (tests/e2e/CMakeLists.txt).
CAPTION = (f"Varnel {os.environ['VARNEL_VERSION']} (freeware)" + " " * 29
           + "Konverzný kurz = 30,1260 Sk/EUR ")
# The error box is titled with the application title, which comes from the executable's name.
ERROR_BOX_TITLE = "varnel"
SCREEN = (1280, 1024)
CLIENT_SIZE = (840, 628)
PANEL_HEIGHT = 558

# Window coordinates, left, top, width, height. Without a window manager there is no frame:
# the client area starts at the window's origin.
FIELDS = {"ESk": (25, 18, 148, 31), "EEur": (460, 18, 148, 31)}
BUTTONS = {"BSk": (149, 57, 26, 26), "BEur": (584, 57, 26, 26)}
# RG at 25, 117, 148 x 47: items "2", "3", "4" in three columns; a click on an item's mark.
DECIMAL_ITEMS = {"2": (35, 144), "3": (81, 144), "4": (127, 144)}

# Colour picture, its rectangle, and its count label's rectangle.
SK_PICTURES = [
    ("S5000", (242, 458, 164, 82), "l1", (176, 458, 60, 16)),
    ("S1000", (248, 377, 158, 79), "l2", (182, 377, 60, 16)),
    ("S500", (254, 299, 152, 76), "l3", (188, 299, 60, 16)),
    ("S200", (260, 224, 146, 73), "l4", (194, 224, 60, 16)),
    ("S100", (266, 152, 140, 70), "l5", (200, 152, 60, 16)),
    ("S50", (272, 83, 134, 67), "l6", (206, 83, 60, 16)),
    ("S20", (278, 18, 128, 64), "l7", (205, 18, 60, 16)),
    ("s10", (26, 487, 53, 53), "l8", (82, 506, 69, 16)),
    ("s5", (26, 425, 50, 50), "l9", (78, 440, 69, 16)),
    ("s2", (26, 368, 46, 46), "l10", (74, 381, 69, 16)),
    ("s1", (26, 308, 42, 42), "l11", (70, 319, 69, 16)),
    ("s050", (25, 250, 38, 38), "l12", (69, 264, 69, 16)),
]
EUR_PICTURES = [
    ("e500", (663, 459, 160, 82), "le1", (597, 459, 60, 16)),
    ("e200", (670, 377, 153, 82), "le2", (604, 377, 60, 16)),
    ("e100", (676, 295, 147, 82), "le3", (610, 295, 60, 16)),
    ("e50", (683, 218, 140, 77), "le4", (617, 218, 60, 16)),
    ("e20", (690, 147, 133, 72), "le5", (624, 147, 60, 16)),
    ("e10", (696, 80, 127, 67), "le6", (630, 80, 60, 16)),
    ("e5", (703, 18, 120, 62), "le7", (634, 18, 60, 16)),
    ("e2", (459, 487, 52, 53), "le8", (517, 506, 69, 16)),
    ("e1", (460, 428, 46, 47), "le9", (512, 443, 69, 16)),
    ("e05", (460, 365, 48, 49), "le10", (514, 382, 69, 16)),
    ("e02", (460, 305, 44, 45), "le11", (510, 318, 69, 16)),
    ("e01", (460, 250, 40, 41), "le12", (506, 262, 69, 16)),
    ("e005", (460, 196, 42, 42), "le13", (508, 206, 69, 16)),
    ("e002", (460, 142, 38, 38), "le14", (504, 152, 69, 16)),
    ("e001", (460, 95, 32, 32), "le15", (498, 102, 69, 16)),
]
PICTURES = {name: rect for name, rect, _, _ in SK_PICTURES + EUR_PICTURES}
SK_REMAINDER = (25, 224, 69, 16)
TILE_COLUMN = 431  # the darkest column of the background tile's dotted line

# A colour picture has many pixels that are not grey: even the mostly grey 5 EUR note has its
# blue flag (about 15 %). A greyed overlay has none at all.
MIN_COLOUR_SHARE = 0.10
# A shown count label has some dozens of pixels in its side's strong text colour. Only the
# 40 pixels of the label next to its picture are looked at: the left end of the 5 EUR note's
# label lies under the caption "EUR".
MIN_LABEL_PIXELS = 20
LABEL_TEXT_WIDTH = 40
NOTES_PER_SIDE = 7  # each side lists its notes first; their counts stand right-aligned

SENTINEL = "varnel-e2e: nothing copied yet"
# Qt takes a second press within 400 ms and a few pixels of the first for a double click, which
# selects a single group of digits instead of the whole amount. Single clicks keep this apart.
DOUBLE_CLICK_GUARD = (0.6, 10)


class Varnel:
    """The running program and its main window."""

    def __init__(self, desktop, process, log):
        self.desktop = desktop
        self.process = process
        self.log = log
        self.window = wait_for(
            "the main window", lambda: self._main_window(), timeout=20, interval=0.1
        )
        left, top, width, height = desktop.geometry(self.window)
        self.origin = (left, top)
        if (width, height) != CLIENT_SIZE:
            raise Failure(f"the window is {width} x {height}, expected 840 x 628")
        # Somewhere off the window, so that no hint pops up over what is looked at.
        self.away = (left + width + 5, top) if left + width + 5 < SCREEN[0] else (0, 0)
        self.last_click = (-1e9, 0, 0)

    def _main_window(self):
        self.check_alive()
        windows = self.desktop.visible_windows(r"^Varnel 1\.3")
        return windows[0] if windows else None

    def check_alive(self):
        if self.process.poll() is not None:
            raise Failure(
                f"varnel ended with status {self.process.returncode}; its output: {self.log_tail()}"
            )

    def log_tail(self):
        text = self.log.read_text(errors="replace") if self.log.exists() else ""
        return text[-2000:] or "(none)"

    def error_boxes(self):
        """The program's visible top-level windows besides the main one."""
        self.check_alive()
        result = self.desktop.run(
            "xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), check=False
        )
        return [w for w in map(int, result.stdout.split()) if w != self.window]

    def dismiss_error_boxes(self, name):
        """Closes error boxes a case left open, keeping a picture of each; returns how many."""
        boxes = self.error_boxes()
        for number, box in enumerate(boxes):
            self.desktop.grab(box, f"{name}_error_box_{number}")
            self.desktop.xdo("windowfocus", "--sync", str(box))
            self.desktop.xdo("key", "Escape")
        wait_for("the error boxes to close", lambda: True if not self.error_boxes() else None, 5)
        return len(boxes)

    def focus(self):
        self.desktop.xdo("windowfocus", "--sync", str(self.window))

    def click(self, x, y):
        """A single click at window coordinates."""
        seconds, distance = DOUBLE_CLICK_GUARD
        when, last_x, last_y = self.last_click
        if abs(x - last_x) <= distance and abs(y - last_y) <= distance:
            time.sleep(max(0.0, when + seconds - time.monotonic()))
        ox, oy = self.origin
        # No --sync: it waits for a movement that never comes when the pointer is already there.
        # The server delivers the motion before the click either way.
        self.desktop.xdo("mousemove", str(ox + x), str(oy + y), "click", "1")
        self.last_click = (time.monotonic(), x, y)

    def click_centre(self, rect):
        left, top, width, height = rect
        self.click(left + width // 2, top + height // 2)

    def click_picture(self, name, times=1, shift=False):
        """Clicks a banknote or coin picture; several times in quick succession, as people do,
        which the window sees as double clicks."""
        left, top, width, height = PICTURES[name]
        ox, oy = self.origin
        args = ["mousemove", str(ox + left + width // 2), str(oy + top + height // 2)]
        if shift:
            args += ["keydown", "shift"]
        args += ["click", "--repeat", str(times), "--delay", "120", "1"]
        if shift:
            args += ["keyup", "shift"]
        self.desktop.xdo(*args)
        self.last_click = (-1e9, 0, 0)

    def copy_key(self):
        """Ctrl+C in the focused field; returns what it put on the clipboard."""
        self.desktop.set_clipboard(SENTINEL)
        self.key("ctrl+c")
        value = wait_for(
            "Ctrl+C to copy",
            lambda: (lambda v: v if v not in (None, SENTINEL) else None)(self.desktop.clipboard()),
            timeout=5,
        )
        self.check_alive()
        return value

    def park_mouse(self):
        self.desktop.xdo("mousemove", str(self.away[0]), str(self.away[1]))

    def type(self, text):
        self.desktop.xdo("type", "--delay", "20", text)

    def key(self, keys):
        self.desktop.xdo("key", *keys.split())

    def paste(self, text):
        self.desktop.set_clipboard(text)
        self.key("ctrl+v")

    def copy(self, button):
        """Clicks a copy button and returns what it put on the clipboard."""
        self.desktop.set_clipboard(SENTINEL)
        self.click_centre(BUTTONS[button])
        self.park_mouse()
        value = wait_for(
            f"{button} to copy",
            lambda: (lambda v: v if v not in (None, SENTINEL) else None)(self.desktop.clipboard()),
            timeout=5,
        )
        self.check_alive()
        return value

    def settled_shot(self, name):
        shot = self.desktop.settled_grab(self.window, name)
        if (shot.width, shot.height) != CLIENT_SIZE:
            raise Failure(f"the grab is {shot.width} x {shot.height}")
        return shot

    def close(self):
        self.desktop.close(self.window)


# Each row is a script of user actions; ("copy", button, text) clicks the copy button and
# expects text on the clipboard.
CLIPBOARD_CASES = [
    (
        "sk_100_copied_from_eur_with_2_decimals",
        [("decimals", "2"), ("click", "ESk"), ("type", "100"), ("copy", "BEur", "3,32")],
    ),
    (
        "sk_100_copied_from_eur_with_4_decimals",
        [("decimals", "4"), ("click", "ESk"), ("type", "100"), ("copy", "BEur", "3,3194")],
    ),
    (
        "eur_1000_copied_from_sk_grouped_with_no_break_space",
        [
            ("decimals", "2"),
            ("click", "EEur"),
            ("type", "1000"),
            ("copy", "BSk", f"30{NBSP}126,00"),
        ],
    ),
    (
        # "E" passes the keystroke check and vanishes like any letter: 1E18 would be 10^18, far
        # too large for the breakdown.
        "exponent_mark_typed_inside_a_number_vanishes",
        [
            ("decimals", "2"),
            ("click", "ESk"),
            ("type", "118"),
            ("key", "Home Right"),
            ("type", "E"),
            ("copy", "BSk", "118,00"),
        ],
    ),
    (
        "pasted_exponent_form_reads_as_its_digits",
        [
            ("decimals", "2"),
            ("click", "ESk"),
            ("type", "5"),
            ("click", "ESk"),  # selects the whole text, which the paste replaces
            ("paste", "1E20"),
            ("copy", "BSk", "120,00"),
            ("copy", "BEur", "3,98"),
        ],
    ),
    (
        "pasted_text_not_a_number_restores_previous_text",
        [
            ("decimals", "2"),
            ("click", "ESk"),
            ("type", "100"),
            ("click", "ESk"),  # selects the whole text, which the paste replaces
            ("paste", "1.234,5"),
            ("copy", "BSk", "100,00"),
            ("copy", "BEur", "3,32"),
        ],
    ),
]


def expect(what, got, expected):
    if got != expected:
        raise Failure(f"{what}: got {got!r}, expected {expected!r}")


def case_counting_notes_by_clicking(app):
    # Three 500 Sk notes clicked quickly, two 1 000 Sk, one 500 Sk taken away again: 2 x 500 +
    # 2 x 1 000 = 3 000 Sk, shown as 3 x 1 000; as 99,5817 EUR it is 50 + 2 x 20 + 5 + 2 x 2 +
    # 0,50 + 0,05 + 0,02 + 0,01.
    run_steps(app, [("decimals", "2"), ("click", "ESk"), ("type", "0")])
    app.click_picture("S500", times=3)
    app.click_picture("S1000", times=2)
    app.click_picture("S500", shift=True)
    app.park_mouse()
    expect("BSk copied", app.copy("BSk"), f"3{NBSP}000,00")
    expect("BEur copied", app.copy("BEur"), "99,58")
    shot = app.settled_shot("counted_3000_sk")
    colour = {"S1000", "e50", "e20", "e5", "e2", "e05", "e005", "e002", "e001"}
    problems = check_breakdown(shot, colour, {"l2", "le5", "le8"})
    if problems:
        raise Failure("; ".join(problems))
    # A EUR coin counts into EUR, and Sk follows from it.
    app.click_picture("e1")
    app.park_mouse()
    expect("BSk copied after a 1 EUR coin", app.copy("BSk"), f"3{NBSP}030,13")


def case_ctrl_c_copies_the_amount(app):
    run_steps(app, [("decimals", "2"), ("click", "ESk"), ("type", "100")])
    expect("Ctrl+C in ESk", app.copy_key(), "100,00")
    app.click_centre(FIELDS["EEur"])  # selects the whole eight-decimal text
    expect("Ctrl+C of the selection", app.copy_key(), "3,31939189")
    app.key("End")
    expect("Ctrl+C with nothing selected", app.copy_key(), "3,32")


def case_calculator_from_the_context_menu(app):
    run_steps(app, [("decimals", "2"), ("click", "ESk"), ("type", "21")])
    ox, oy = app.origin
    left, top, width, height = FIELDS["ESk"]
    app.desktop.xdo("mousemove", str(ox + left + width // 2), str(oy + top + height // 2),
                    "click", "3")
    menu = set(wait_for("the context menu", lambda: app.error_boxes() or None))
    # The calculator entry is the menu's last one.
    app.key("Up")
    app.key("Return")
    wait_for("the calculator to open",
             lambda: True if set(app.error_boxes()) - menu else None)
    app.type("*2")
    app.key("alt+Down")
    expect("BSk copied after the calculator", app.copy("BSk"), "42,00")


# Qt's own clipboard waits 5 s for each format it asks a hung owner, three times for a paste and
# for the context menu's Paste: 15 s of a frozen window. The window waits one second at most;
# this bound only has to tell that from a single 5 s wait, however busy the machine.
HUNG_OWNER_BOUND = 4.0


def case_hung_clipboard_owner(app):
    run_steps(app, [("decimals", "2"), ("click", "ESk"), ("type", "5")])
    owner = HungClipboardOwner(app.desktop.env["DISPLAY"])
    try:
        # The context menu opens at once: deciding Paste asks the owner nothing.
        ox, oy = app.origin
        left, top, width, height = FIELDS["ESk"]
        started = time.monotonic()
        app.desktop.xdo("mousemove", str(ox + left + width // 2), str(oy + top + height // 2),
                        "click", "3")
        wait_for("the context menu", lambda: True if app.error_boxes() else None, timeout=30)
        menu_seconds = time.monotonic() - started
        app.key("Escape")
        wait_for("the context menu to close", lambda: True if not app.error_boxes() else None)

        # A paste gives up after one short wait. The window's next answer is the Alt+S typed
        # right after it, which makes the window the clipboard's owner.
        app.click_centre(FIELDS["ESk"])
        app.key("End")
        started = time.monotonic()
        app.key("ctrl+v")
        app.key("alt+s")
        wait_for("the window to answer after the paste",
                 lambda: None if owner.owns() else True, timeout=60, interval=0.02)
        paste_seconds = time.monotonic() - started
    finally:
        owner.close()
    print(f"      with a hung clipboard owner: context menu after {menu_seconds:.2f} s, "
          f"the key after a paste answered after {paste_seconds:.2f} s")
    # The paste changed nothing: Alt+S copied the amount typed before it.
    expect("copied after the paste", app.desktop.clipboard(), "5,00")
    for what, seconds in (("the context menu", menu_seconds), ("a paste", paste_seconds)):
        if seconds > HUNG_OWNER_BOUND:
            raise Failure(f"{what} froze the window for {seconds:.1f} s")


class ClipboardOwner:
    """tests/support/clipboard_owner.cpp on the window's display, its lines read as they come."""

    program = None  # set from the command line

    def __init__(self, app, *args):
        self.process = app.desktop.children.start(
            [self.program, *args], env=app.desktop.env, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        wait_for("the clipboard owner to take the clipboard",
                 lambda: True if "ready" in self.lines else self._check_running())

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.strip())

    def _check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the clipboard owner ended: {self.lines}")
        return None

    def _cleared(self):
        if "cleared" in self.lines:
            return True
        if self.process.poll() is not None:
            self.reader.join(timeout=10)  # its last lines may still be on their way
            if "cleared" in self.lines:
                return True
        return self._check_running()

    def wait_cleared(self, timeout=60):
        """Waits until another program took the clipboard and the owner has ended."""
        wait_for("the window to take the clipboard", self._cleared, timeout=timeout,
                 interval=0.02)
        self.process.wait(timeout=10)
        self.reader.join(timeout=10)

    def requests(self):
        return self.lines.count("request")

    def sent(self):
        counts = [int(line.split()[1]) for line in self.lines if line.startswith("sent ")]
        return counts[-1] if counts else 0


def resident_mb(process):
    """The program's resident memory now and at its peak so far, in MB."""
    status = Path(f"/proc/{process.pid}/status").read_text()
    return tuple(int(re.search(rf"^{field}:\s+(\d+) kB", status, re.M).group(1)) / 1024
                 for field in ("VmRSS", "VmHWM"))


# A paste reads a few KB of the clipboard however much is offered; before, 100 MB offered in
# pieces took the window from 80 to 359 MB, and 15 MB in one piece from 38 to 80 MB.
LARGE_OFFERS = [("incr", 100_000_000), ("whole", 15_000_000)]
PASTE_GROWTH_MB = 50


def case_huge_clipboard_is_read_in_part(app):
    for kind, size in LARGE_OFFERS:
        run_steps(app, [("decimals", "2"), ("click", "ESk"), ("type", "5")])
        before = resident_mb(app.process)
        owner = ClipboardOwner(app, kind, str(size))
        app.click_centre(FIELDS["ESk"])  # selects the whole text
        # Alt+S copies the amount: the window takes the clipboard, and the owner ends.
        app.key("ctrl+v alt+s")
        owner.wait_cleared()
        after = resident_mb(app.process)
        # The peak catches what a paste held only for a moment.
        grown = max(after[0] - before[0], after[1] - before[1])
        print(f"      {kind} {size} bytes offered: {owner.sent()} handed over, the window at "
              f"{after[0]:.0f} MB (peak {after[1]:.0f} MB), grown by {grown:.1f} MB")
        expect(f"pasted from {kind}", app.desktop.clipboard(), "12,00")
        if grown > PASTE_GROWTH_MB:
            raise Failure(f"a paste of {size} bytes ({kind}) took {grown:.0f} MB")
        if kind == "incr" and owner.sent() > 1_000_000:
            raise Failure(f"the transfer went on for {owner.sent()} of {size} bytes")


def case_burst_of_pastes_from_a_hung_owner(app):
    run_steps(app, [("decimals", "2"), ("click", "ESk"), ("type", "5")])
    owner = ClipboardOwner(app, "hang")
    app.click_centre(FIELDS["ESk"])
    app.key("End")
    started = time.monotonic()
    app.key(" ".join(["ctrl+v"] * 10) + " alt+s")
    owner.wait_cleared()
    print(f"      ten pastes from a hung owner: the key after them answered after "
          f"{time.monotonic() - started:.2f} s")
    # One wait covers the burst: the owner is asked once, not once per paste.
    expect("requests to the hung owner", owner.requests(), 1)
    expect("copied after the pastes", app.desktop.clipboard(), "5,00")


def run_steps(app, steps):
    app.focus()
    for step in steps:
        kind = step[0]
        if kind == "decimals":
            app.click(*DECIMAL_ITEMS[step[1]])
        elif kind == "click":
            app.click_centre(FIELDS[step[1]])
        elif kind == "type":
            app.type(step[1])
        elif kind == "key":
            app.key(step[1])
        elif kind == "paste":
            app.paste(step[1])
        elif kind == "copy":
            got = app.copy(step[1])
            if got != step[2]:
                raise Failure(f"{step[1]} copied {got!r}, expected {step[2]!r}")
        else:
            raise AssertionError(f"unknown step {kind}")


def check_breakdown(shot, colour_pictures, labelled):
    """Overlays and labels as the user sees them: pictures named in colour_pictures in colour,
    every other one grey; count labels named in labelled shown, every other one empty."""
    problems = []
    for side, pictures in (("blue", SK_PICTURES), ("red", EUR_PICTURES)):
        for index, (picture, rect, label, label_rect) in enumerate(pictures):
            left, top, width, height = label_rect
            if index < NOTES_PER_SIDE:
                left += width - LABEL_TEXT_WIDTH
            text_rect = (left, top, LABEL_TEXT_WIDTH, height)
            share = colour_share(shot, rect)
            if picture in colour_pictures and share < MIN_COLOUR_SHARE:
                problems.append(f"{picture} should be in colour ({share:.0%} coloured pixels)")
            if picture not in colour_pictures and share != 0:
                problems.append(f"{picture} should be grey ({share:.1%} coloured pixels)")
            text = text_pixels(shot, text_rect, side)
            if label in labelled and text < MIN_LABEL_PIXELS:
                problems.append(f"{label} should show a count ({text} text pixels)")
            if label not in labelled and text != 0:
                problems.append(f"{label} should be empty ({text} text pixels)")
    return problems


def check_tile(shot):
    """The background tile's dotted line where nothing covers it: grey 123 on even rows,
    white on odd rows."""
    for y in range(PANEL_HEIGHT):
        expected = (123, 123, 123) if y % 2 == 0 else (255, 255, 255)
        got = shot.at(TILE_COLUMN, y)
        if got != expected:
            return [f"tile at {TILE_COLUMN}, {y} is {got}, expected {expected}"]
    return []


def case_start_state(app):
    shot = app.settled_shot("start")
    everything = {p[0] for p in SK_PICTURES + EUR_PICTURES}
    problems = check_breakdown(shot, everything, set()) + check_tile(shot)
    if text_pixels(shot, SK_REMAINDER, "blue"):
        problems.append("the remainder line is not empty")
    name = app.desktop.window_name(app.window)
    if name != CAPTION:
        problems.append(f"title {name!r}, expected {CAPTION!r}")
    if problems:
        raise Failure("; ".join(problems))


def case_breakdown_12345(app):
    # 12 345 Sk = 2 x 5000 + 2 x 1000 + 200 + 100 + 2 x 20 + 5; as 409,7789 EUR it is shown as
    # 409,78 and paid as 2 x 200 + 5 + 2 x 2 + 0,50 + 0,20 + 0,05 + 0,02 + 0,01.
    run_steps(
        app,
        [
            ("decimals", "2"),
            ("click", "ESk"),
            ("type", "12345"),
            ("copy", "BSk", f"12{NBSP}345,00"),
            ("copy", "BEur", "409,78"),
        ],
    )
    shot = app.settled_shot("sk_12345")
    colour = {"S5000", "S1000", "S200", "S100", "S20", "s5"}
    colour |= {"e200", "e5", "e2", "e05", "e02", "e005", "e002", "e001"}
    problems = check_breakdown(shot, colour, {"l1", "l2", "l7", "le2", "le8"}) + check_tile(shot)
    if text_pixels(shot, SK_REMAINDER, "blue"):
        problems.append("the remainder line is not empty")
    if problems:
        raise Failure("; ".join(problems))


def case_eur_coins_add_up_to_the_amount_shown(app):
    # 100 Sk is 3,3194 EUR, shown as 3,32: the coins are 2 + 1 + 0,20 + 0,10 + 0,02, not the
    # 3,31 that dropping what lies below a cent would give.
    run_steps(
        app,
        [("decimals", "2"), ("click", "ESk"), ("type", "100"), ("copy", "BEur", "3,32")],
    )
    shot = app.settled_shot("sk_100")
    colour = {"S100", "e2", "e1", "e02", "e01", "e002"}
    problems = check_breakdown(shot, colour, set())
    if problems:
        raise Failure("; ".join(problems))


def case_too_large_amount_reports_and_runs_on(app):
    desktop = app.desktop
    app.focus()
    app.click_centre(FIELDS["ESk"])
    app.paste("9999999999999999")

    box = wait_for("an error box", lambda: (app.error_boxes() or [None])[0], timeout=10)
    desktop.grab(box, "error_box")
    title = desktop.window_name(box)
    if title != ERROR_BOX_TITLE:
        raise Failure(f"error box titled {title!r}, expected {ERROR_BOX_TITLE!r}")
    if app.window not in desktop.visible_windows(r"^Varnel 1\.3"):
        raise Failure("the main window went away with the error box")

    desktop.xdo("windowfocus", "--sync", str(box))
    desktop.xdo("key", "Return")
    wait_for(
        "the error box to close",
        lambda: True if box not in app.error_boxes() else None,
        timeout=5,
    )
    run_steps(app, [("click", "ESk"), ("type", "100"), ("copy", "BEur", "3,32")])


def case_close_ends_program(app):
    app.close()
    try:
        status = app.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("varnel still runs 10 s after its window was closed") from None
    if status != 0:
        raise Failure(f"varnel ended with status {status}; its output: {app.log_tail()}")


def check_tools():
    missing = [t for t in ("xdotool", "xclip", "xwininfo", "import") if not shutil.which(t)]
    if missing:
        raise Failure(f"missing {', '.join(missing)}: run scripts/install-deps.sh")
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    if not re.search(r"^sk_SK\.utf-?8$", locales, re.IGNORECASE | re.MULTILINE):
        raise Failure("the sk_SK.UTF-8 locale is missing: run scripts/install-deps.sh")


CASES = [
    ("start_state_all_in_colour", case_start_state),
    *[
        (name, lambda app, steps=steps: run_steps(app, steps))
        for name, steps in CLIPBOARD_CASES
    ],
    ("sk_12345_overlays_labels_and_tile", case_breakdown_12345),
    ("sk_100_eur_coins_add_up_to_3_32", case_eur_coins_add_up_to_the_amount_shown),
    ("counting_notes_by_clicking", case_counting_notes_by_clicking),
    ("ctrl_c_copies_the_amount", case_ctrl_c_copies_the_amount),
    ("calculator_from_the_context_menu", case_calculator_from_the_context_menu),
    ("hung_clipboard_owner_freezes_nothing", case_hung_clipboard_owner),
    ("huge_clipboard_is_read_in_part", case_huge_clipboard_is_read_in_part),
    ("burst_of_pastes_from_a_hung_owner", case_burst_of_pastes_from_a_hung_owner),
    ("too_large_amount_reports_and_runs_on", case_too_large_amount_reports_and_runs_on),
    ("closing_the_window_ends_with_0", case_close_ends_program),
]


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    binary = Path(argv[1])
    ClipboardOwner.program = argv[3]
    scratch = Path(argv[2])
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    runtime = Path(tempfile.mkdtemp(prefix="varnel-e2e-"))  # mode 0700, as Qt wants it

    # ctest's timeout and Ctrl+C end the script through the cleanup below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    children = Children()
    started = time.monotonic()
    passed = 0
    try:
        check_tools()
        display = start_xvfb(children, SCREEN, log=scratch / "xvfb.log")
        desktop = Desktop(children, display, scratch)
        log = scratch / "varnel.log"
        with open(log, "wb") as out:
            process = children.start(
                [str(binary)],
                env=program_environment(desktop.env, XDG_RUNTIME_DIR=str(runtime)),
                stdin=subprocess.DEVNULL,
                stdout=out,
                stderr=subprocess.STDOUT,
            )
        app = Varnel(desktop, process, log)
        print(f"varnel runs on {display}, window {app.window:#x} at {app.origin}")
        for name, case in CASES:
            case_started = time.monotonic()
            problems = []
            try:
                case(app)
            except Failure as failure:
                problems.append(str(failure))
            if process.poll() is None:
                # An error box left open would block every case after this one.
                stray = app.dismiss_error_boxes(name)
                if stray:
                    problems.append(f"{stray} error box(es) left open, pictures in {scratch}")
            if problems:
                print(f"FAIL  {name}: {'; '.join(problems)}")
            else:
                passed += 1
                print(f"ok    {name} ({time.monotonic() - case_started:.1f} s)")
            if process.poll() is not None and case is not CASES[-1][1]:
                print("varnel is gone; the remaining cases cannot run")
                break
    except Skip as skip:
        print(f"{'FAIL (every test is required here)' if SKIP != 77 else 'SKIP'}: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        children.stop_all()
        shutil.rmtree(runtime, ignore_errors=True)
    print(f"{passed} of {len(CASES)} cases passed in {time.monotonic() - started:.1f} s; "
          f"pictures and logs in {scratch}")
    return 0 if passed == len(CASES) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
