#!/usr/bin/env python3
"""Where start-up goes: instructions of bench_window --startup-only against bench_bare_window,
counted by callgrind (which other load on the machine does not disturb) and split by phase.

    bench/startup_profile.py BUILD_DIR [--platform xcb|offscreen] [--scale S]

callgrind dumps its counts at the boundaries of each phase (--dump-before/--dump-after), so each
phase is the work done between two boundaries. Font work is done lazily, wherever a text is first
measured or drawn; it is taken out of the phase it happened in and counted as "fonts" for both
programs alike. With xcb (the default) both programs show their window on a private Xvfb.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# The shared module is read from the source tree, which a run leaves as it was.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "support"))
from varnel_e2e import Children, start_xvfb  # noqa: E402

PHASES = ["libraries loaded", "application object", "translations", "fonts", "pictures",
          "widgets", "accessibility", "first paint", "exit"]

# Functions whose inclusive cost is font work: the font database, the font engines, the
# application font; glyphs drawn in the first paint stay in the first paint.
FONT_FUNCTIONS = [
    "QFontDatabasePrivate::ensureFontDatabase()",
    "QFontDatabasePrivate::loadSingleEngine(",
    "QFontDatabase::addApplicationFont(",
]

# (option, function pattern, phase that starts there); "back" ends the pictures' phase, which
# is the window's building again (the pictures are set again, at no cost, when it is shown).
WINDOW_TRIGGERS = [
    ("before", "QApplication::QApplication*", "application object"),
    ("before", "TTranslations::TTranslations*", "translations"),
    ("before", "ApplyTheme*", "application object"),
    ("before", "TPl::TPl*", "widgets"),
    ("after", "TPl::CreateFooter*", "accessibility"),
    ("after", "TPl::CreateCloseKeys*", "pictures"),
    ("after", "TPl::ShowPicturesFor*", "back"),
    ("before", "double ShowAndTimeFirstFrame*", "first paint"),
    ("before", "PeakResidentMib*", "exit"),
]
BARE_TRIGGERS = [
    ("before", "QApplication::QApplication*", "application object"),
    ("before", "QWidget::QWidget(QWidget?, QFlags*", "widgets"),
    ("before", "double ShowAndTimeFirstFrame*", "first paint"),
    ("before", "PeakResidentMib*", "exit"),
]


def total(path):
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("totals:") or line.startswith("summary:"):
                return int(line.split()[1])
    return 0


def font_cost(path):
    out = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                         capture_output=True, text=True).stdout
    cost = 0
    for line in out.splitlines():
        match = re.match(r"\s*([\d,]+) .*?:(\S.*) \[", line)
        if match and any(match.group(2).startswith(f) for f in FONT_FUNCTIONS):
            cost += int(match.group(1).replace(",", ""))
    return cost


def profile(program, triggers, env):
    folder = tempfile.mkdtemp(prefix="varnel-profile-")
    options = [f"--dump-{when}={pattern}" for when, pattern, _ in triggers]
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/cg.out"] +
                   options + program, env=env, cwd=folder, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Dumps are numbered in order; the file without a number holds what came after the last.
    files = sorted(glob.glob(f"{folder}/cg.out.*"), key=lambda p: int(p.rsplit(".", 1)[1]))
    files.append(f"{folder}/cg.out")
    phases = dict.fromkeys(PHASES, 0)
    phase = "libraries loaded"
    for path in files:
        with open(path, errors="replace") as f:
            trigger = next((line for line in f if line.startswith("desc: Trigger:")), "")
        cost, fonts = total(path), font_cost(path)
        phases[phase] += cost - fonts
        phases["fonts"] += fonts
        # The trigger ends this dump and starts the next phase.
        match = re.search(r"--dump-(before|after)=(.*)", trigger)
        if not match:
            continue
        for when, pattern, starts in triggers:
            regex = "^" + re.escape(pattern).replace(r"\*", ".*").replace(r"\?", ".")
            if when == match.group(1) and re.match(regex, match.group(2).strip()):
                if starts != "back":
                    phase = starts
                elif phase == "pictures":
                    phase = "widgets"
                break
    return phases


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--platform", default="xcb")
    parser.add_argument("--scale", default="1")
    args = parser.parse_args()
    env = dict(os.environ, QT_QPA_PLATFORM=args.platform, QT_SCALE_FACTOR=args.scale)
    children = Children()
    try:
        if args.platform == "xcb":
            env["DISPLAY"] = start_xvfb(children, (1920, 1200))
        bench = os.path.join(os.path.abspath(args.build), "bench")
        window = profile([os.path.join(bench, "bench_window"), "--startup-only",
                          "--scale", args.scale], WINDOW_TRIGGERS, env)
        bare = profile([os.path.join(bench, "bench_bare_window")], BARE_TRIGGERS, env)
    finally:
        children.stop_all()
    print(f"Instructions of start-up (millions), {args.platform}, scale {args.scale}\n")
    print("| phase | Varnel | bare window | difference |")
    print("|---|---:|---:|---:|")
    for phase in PHASES:
        print(f"| {phase} | {window[phase] / 1e6:.1f} | {bare[phase] / 1e6:.1f} | "
              f"{(window[phase] - bare[phase]) / 1e6:+.1f} |")
    w, b = sum(window.values()), sum(bare.values())
    # The figure of the target: the work until the first frame is on screen, without the exit.
    fw, fb = w - window["exit"], b - bare["exit"]
    print(f"| **to the first flush** | **{fw / 1e6:.1f}** | **{fb / 1e6:.1f}** | "
          f"**{(fw - fb) / 1e6:+.1f}** ({fw / fb:.2f}x) |")
    print(f"| **all** | **{w / 1e6:.1f}** | **{b / 1e6:.1f}** | **{(w - b) / 1e6:+.1f}** "
          f"({w / b:.2f}x) |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
