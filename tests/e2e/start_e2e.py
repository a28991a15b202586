#!/usr/bin/env python3
"""Starts the built program as a user without a session bus would, and as one with a bus, each
time with an empty home folder, closes its window, and finds nothing left behind: no file in
the home folder and no process of its own, such as the dbus-launch and dbus-daemon of D-Bus
autolaunch.

Usage: start_e2e.py <varnel executable> <scratch folder>
Exit status: 0 passed, 1 failed, 77 skipped (no X server could be started here).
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

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from varnel_e2e import (  # noqa: E402
    SKIP, Children, Desktop, Failure, Skip, program_environment, start_xvfb, wait_for)

SCREEN = (1280, 1024)


def processes_with(variable):
    """Process ids whose environment holds variable (NAME=value): what the program started
    inherits its environment."""
    found = []
    needle = variable.encode() + b"\0"
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environment = (entry / "environ").read_bytes()
        except OSError:
            continue
        if environment.startswith(needle) or b"\0" + needle in environment:
            found.append(int(entry.name))
    return found


def files_under(folder):
    return sorted(str(Path(root, name).relative_to(folder))
                  for root, dirs, files in os.walk(folder) for name in dirs + files)


def start_session_bus(children, env):
    """A private session bus of our own; its address."""
    daemon = shutil.which("dbus-daemon")
    if not daemon:
        raise Failure("dbus-daemon is not installed (scripts/install-deps.sh installs it)")
    result = subprocess.run(
        [daemon, "--session", "--fork", "--print-address=1", "--print-pid=1"],
        env=env, capture_output=True, text=True, timeout=20, check=False)
    lines = result.stdout.split()
    if result.returncode != 0 or len(lines) < 2 or not lines[1].isdigit():
        raise Skip(f"no D-Bus session could start: {result.stderr.strip()}")
    children.pids.append(int(lines[1]))
    return lines[0]


def run_once(binary, desktop, scratch, name, bus):
    home = Path(tempfile.mkdtemp(prefix=f"varnel-home-{name}-"))
    runtime = Path(tempfile.mkdtemp(prefix=f"varnel-runtime-{name}-"))
    try:
        extra = {"HOME": str(home), "XDG_RUNTIME_DIR": str(runtime),
                 # The accessibility bridge asks for the bus at start, as under a screen reader.
                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        if bus:
            extra["DBUS_SESSION_BUS_ADDRESS"] = bus
        env = program_environment(desktop.env, **extra)
        for variable in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
            env.pop(variable, None)
        log = scratch / f"{name}.log"
        with open(log, "wb") as out:
            process = desktop.children.start([str(binary)], env=env, stdin=subprocess.DEVNULL,
                                             stdout=out, stderr=subprocess.STDOUT)

        def window():
            if process.poll() is not None:
                raise Failure(f"varnel ended with status {process.returncode}: "
                              f"{log.read_text(errors='replace')[-2000:]}")
            found = desktop.visible_windows(r"^Varnel ")
            return found[0] if found else None

        desktop.close(wait_for("the main window", window, timeout=30, interval=0.1))
        try:
            status = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("varnel still runs 30 s after its window was closed") from None
        problems = []
        if status != 0:
            problems.append(f"ended with status {status}")
        # Whatever the program started and left running carries its home folder; what is still
        # on its way out gets a moment to end.
        ended = time.monotonic() + 5
        while (left := processes_with(f"HOME={home}")) and time.monotonic() < ended:
            time.sleep(0.05)
        for pid in left:
            try:
                problems.append(f"left process {pid} ({Path(f'/proc/{pid}/comm').read_text().strip()})")
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        written = files_under(home)
        if written:
            problems.append(f"wrote into the home folder: {', '.join(written[:10])}")
        said = log.read_text(errors="replace")
        if re.search(r"dbus|d-bus|at-spi|accessib", said, re.IGNORECASE):
            problems.append(f"said something of the bus: {said.strip()[-500:]}")
        return problems
    finally:
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    binary = Path(argv[1])
    scratch = Path(argv[2])
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    children = Children()
    failed = 0
    try:
        display = start_xvfb(children, SCREEN, log=scratch / "xvfb.log")
        desktop = Desktop(children, display, scratch)
        for name, bus in (("without_a_session_bus", None),
                          ("with_a_session_bus", start_session_bus(children, desktop.env))):
            problems = run_once(binary, desktop, scratch, name, bus)
            print(f"{'FAIL ' if problems else 'ok   '} {name}"
                  + (f": {'; '.join(problems)}" if problems else ""))
            failed += 1 if problems else 0
    except Skip as skip:
        print(f"{'FAIL (every test is required here)' if SKIP != 77 else 'SKIP'}: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        children.stop_all()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
