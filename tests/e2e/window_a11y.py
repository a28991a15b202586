#!/usr/bin/env python3
"""Reads the built program as a screen reader does, through the AT-SPI accessibility bus.

The program runs in a private X server with a private D-Bus session and its own AT-SPI bus, with
Qt's accessibility bridge on. The tree, the texts, the states and the events come from pyatspi,
the library Orca reads through; keys go in through xdotool. Everything the script starts is
stopped again by process id, also when a check fails.

Usage: window_a11y.py <varnel executable> <scratch folder>
Exit status: 0 passed, 1 failed, 77 skipped (installed, but the X server, the D-Bus session or
the AT-SPI bus could not start here).
"""

import os
import re
import subprocess
import sys
import time
from pathlib import Path

# The shared module is read from the source tree, which a run leaves as it was.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from varnel_e2e import (  # noqa: E402
    SKIP, Children, Desktop, Failure, Skip, plain, program_environment, start_buses, start_xvfb)

# The version comes from project() through the test's environment (tests/e2e/CMakeLists.txt).
CAPTION = (f"Varnel {os.environ['VARNEL_VERSION']} (freeware)" + " " * 29
           + "Konverzný kurz = 30,1260 Sk/EUR ")
SK_FACES = ["5 000 Sk", "1 000 Sk", "500 Sk", "200 Sk", "100 Sk", "50 Sk", "20 Sk",
            "10 Sk", "5 Sk", "2 Sk", "1 Sk", "0,50 Sk"]
EUR_FACES = ["500 EUR", "200 EUR", "100 EUR", "50 EUR", "20 EUR", "10 EUR", "5 EUR", "2 EUR",
             "1 EUR", "0,50 EUR", "0,20 EUR", "0,10 EUR", "0,05 EUR", "0,02 EUR", "0,01 EUR"]
# A busy machine answers slowly; only a hang should fail a wait.
TIMEOUT = 30.0
# The events Orca listens for that the checks below wait for.
EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:property-change:accessible-value",
    "object:property-change:accessible-description",
    "object:text-changed",
]


def check(condition, message):
    if not condition:
        raise Failure(message)


class Reader:
    """The screen reader's side: pyatspi on the private buses, and the events it was sent."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self._record, *EVENTS)
        self.app = None

    def _record(self, event):
        data = event.any_data
        try:
            source = (event.source.getRoleName(), event.source.name)
            # What a screen reader reads on such an event, while it is still there.
            if event.type.endswith("accessible-description"):
                data = event.source.description
        except Exception:  # the object may be gone already
            source = (None, None)
        self.events.append((event.type, source, event.detail1, data))

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, what, probe, timeout=TIMEOUT):
        """Polls probe() on fresh data until it returns something true; fails after timeout."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            self.pump(0.05)
            if self.app is not None:
                self.app.clear_cache()
            try:
                last = probe()
            except Exception as error:  # an object being rebuilt while it is read
                last = error
            if last and not isinstance(last, Exception):
                return last
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}; last seen: {last!r}")

    def find_app(self, name):
        def probe():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.name == name:
                    return app
            return None

        self.app = self.wait_for(f"the application {name!r} on the AT-SPI bus", probe, 2 * TIMEOUT)
        return self.app

    def nodes(self, root=None):
        """Every object of the tree below root, depth first, in reading order."""
        root = root or self.app
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            found.append(node)
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
        return found

    def find(self, role, name, root=None):
        matches = [n for n in self.nodes(root) if n.getRoleName() == role and plain(n.name) == name]
        check(len(matches) == 1, f"expected one {role} named {name!r}, found {len(matches)}")
        return matches[0]

    def has_state(self, node, state):
        return node.getState().contains(state)

    def text(self, node):
        return plain(node.queryText().getText(0, -1))

    def events_from(self, kind, name, since=0):
        return [e for e in self.events[since:] if e[0].startswith(kind) and plain(e[1][1]) == name]


class Keyboard:
    """Keys into the window, as the user presses them."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.window = desktop.xdo("search", "--sync", "--onlyvisible", "--name",
                                  r"^Varnel 1\.3").split()[0]

    def focus(self):
        self.desktop.xdo("windowfocus", "--sync", self.window)

    def type(self, text):
        self.desktop.xdo("type", "--delay", "60", text)

    def key(self, *keys):
        self.desktop.xdo("key", "--delay", "60", *keys)


def check_tree(reader):
    """What a screen reader finds before anything is typed."""
    frames = [reader.app.getChildAtIndex(i) for i in range(reader.app.childCount)]
    frames = [(f.getRoleName(), f.name) for f in frames]
    check(frames == [("frame", CAPTION)],
          f"the window should be one frame named by its caption, is {frames}")

    for name in ("Suma v Sk", "Suma v EUR"):
        field = reader.find("text", name)
        check(reader.has_state(field, reader.pyatspi.STATE_EDITABLE), f"{name} is not editable")
        check(reader.has_state(field, reader.pyatspi.STATE_FOCUSABLE), f"{name} is not focusable")
    check(reader.text(reader.find("text", "Suma v EUR")) == "0,00",
          "the EUR field should read as it shows, 0,00")

    for name, key in (("Kopíruj sumu v Sk", "Alt+S"), ("Kopíruj sumu v EUR", "Alt+E")):
        button = reader.find("push button", name)
        check(plain(button.description) == "Kopíruj (Ctrl+C)",
              f"{name}: hint {button.description!r}")
        action = button.queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
        check(any(key in b for b in bindings), f"{name}: key bindings {bindings}, expected {key}")

    group = reader.find("panel", "Počet desatinných miest")
    items = [(group.getChildAtIndex(i).getRoleName(), group.getChildAtIndex(i).name,
              reader.has_state(group.getChildAtIndex(i), reader.pyatspi.STATE_CHECKED))
             for i in range(group.childCount)]
    check(items == [("radio button", "2", True), ("radio button", "3", False),
                    ("radio button", "4", False)], f"decimals group reads {items}")

    links = [n for n in reader.nodes() if n.getRoleName() == "link"]
    check(len(links) == 1 and re.match(r"https?://", links[0].name),
          f"the web address should be one link, found {[n.name for n in links]}")
    check(links[0].queryAction().nActions >= 1, "the web address cannot be followed")

    # Every picture is named; the count labels are not in the tree to be read a second time.
    images = [n for n in reader.nodes() if n.getRoleName() == "image"]
    check(all(n.name for n in images), "a picture without a name")
    counts = [n.name for n in reader.nodes() if re.fullmatch(r"-?\d+x", plain(n.name) or "")]
    check(not counts, f"count labels read on their own: {counts}")

    # At 0 everything is shown in colour: neither needed nor unneeded, only the denomination.
    sk = reader.find("panel", "Bankovky a mince v Sk")
    eur = reader.find("panel", "Bankovky a mince v EUR")
    for panel, faces in ((sk, SK_FACES), (eur, EUR_FACES)):
        names = [plain(panel.getChildAtIndex(i).name) for i in range(panel.childCount)]
        check(names == faces, f"{panel.name} at 0: {names}")


def check_typing(reader, keyboard):
    """Typing into the Sk field: the other amount, the pictures and the summaries follow."""
    sk_field = reader.find("text", "Suma v Sk")
    reader.wait_for("the Sk field to have the focus",
                    lambda: reader.has_state(sk_field, reader.pyatspi.STATE_FOCUSED))
    start = len(reader.events)
    keyboard.type("100")
    eur_field = reader.find("text", "Suma v EUR")
    reader.wait_for("the EUR field to read 3,32", lambda: reader.text(eur_field) == "3,32")
    # Nothing to set or step in a field: no value, no increase or decrease action.
    for field in (sk_field, eur_field):
        try:
            field.queryValue()
            check(False, f"{field.name} offers a value interface")
        except NotImplementedError:
            pass
        action = field.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        check(not {"increase", "decrease"} & set(names), f"{field.name} offers {names}")
    reader.wait_for("the Sk field to describe the EUR amount",
                    lambda: plain(sk_field.description) == "3,32 EUR")
    check(reader.text(sk_field) == "100",
          f"the Sk field reads {reader.text(sk_field)!r} while edited")

    sk = reader.find("panel", "Bankovky a mince v Sk")
    eur = reader.find("panel", "Bankovky a mince v EUR")
    names = [plain(sk.getChildAtIndex(i).name) for i in range(sk.childCount)]
    check(names[4] == "100 Sk: 1x" and names[3] == "200 Sk: netreba",
          f"Sk pictures at 100 Sk: {names}")
    check(plain(sk.description) == "1x 100 Sk", f"Sk summary {sk.description!r}")
    check(plain(eur.description) == "1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR",
          f"EUR summary {eur.description!r}")

    reader.wait_for("the events of the new amounts", lambda: (
        reader.events_from("object:text-changed", "Suma v EUR", start)
        and reader.events_from("object:property-change:accessible-description", "Suma v Sk", start)
        and reader.events_from("object:property-change:accessible-description",
                               "Bankovky a mince v EUR", start)
        and reader.events_from("object:text-changed", "Suma v Sk", start)))
    # The EUR field's text events carry what it shows, never the eight decimals behind it.
    eight = [e[3] for e in reader.events_from("object:text-changed", "Suma v EUR", start)
             if "3193" in str(e[3])]
    check(not eight, f"the EUR field announced its edit text: {eight}")

    # More than one of a kind and a remainder line.
    keyboard.key("ctrl+a")
    keyboard.type("12345,2")
    reader.wait_for("the Sk summary of 12 345,20 Sk", lambda: plain(sk.description) ==
                    "2x 5 000 Sk, 2x 1 000 Sk, 1x 200 Sk, 1x 100 Sk, 2x 20 Sk, 1x 5 Sk, "
                    "zvyšok +0,20 Sk")
    check(plain(sk.getChildAtIndex(0).name) == "5 000 Sk: 2x",
          f"5 000 Sk picture: {sk.getChildAtIndex(0).name!r}")


def check_picture_undo(reader, keyboard):
    """A picture counted and the count undone with Ctrl+Z are heard alike: both amounts and
    both summaries are announced again, and the amounts are the ones from before."""
    sk_field = reader.find("text", "Suma v Sk")
    eur_field = reader.find("text", "Suma v EUR")
    sk = reader.find("panel", "Bankovky a mince v Sk")
    names = ("Suma v Sk", "Suma v EUR", "Bankovky a mince v Sk", "Bankovky a mince v EUR")
    before = (reader.text(sk_field), reader.text(eur_field), plain(sk.description))

    def heard(since):
        """What was announced of the amounts and the summaries: value, description, text."""
        return {(kind, name) for name in names
                for kind in ("object:property-change:accessible-value",
                             "object:property-change:accessible-description",
                             "object:text-changed")
                if reader.events_from(kind, name, since)}

    hundred = sk.getChildAtIndex(4)
    action = hundred.queryAction()
    increase = [i for i in range(action.nActions) if action.getName(i).lower() == "increase"]
    check(increase, f"the 100 Sk picture offers no increase action: {action.nActions} actions")
    start = len(reader.events)
    action.doAction(increase[0])
    reader.wait_for("the click to count 100 Sk", lambda: reader.text(sk_field) == "12 445,2")
    clicked = reader.wait_for("the click's announcements", lambda: (
        lambda kinds: kinds if len(kinds) >= 4 else None)(heard(start)))
    print(f"a picture click is heard as {sorted(clicked)}")
    # Its one change of the focused field is told once: no second delete and insert.
    told = [e[0] for e in reader.events_from("object:text-changed", "Suma v Sk", start)]
    check(told.count("object:text-changed:insert") <= 1
          and told.count("object:text-changed:delete") <= 1,
          f"the Sk field told the click as {told}")
    start = len(reader.events)
    keyboard.key("ctrl+z")
    reader.wait_for("Ctrl+Z to bring the amounts back", lambda: (
        reader.text(sk_field), reader.text(eur_field), plain(sk.description)) == before)
    reader.wait_for(f"the undo to be announced as the click was: {sorted(clicked)}",
                    lambda: heard(start) >= clicked)


def check_keys(reader, keyboard):
    """Mnemonics reach the decimals and the copy buttons; Tab still moves between the fields."""
    sk_field = reader.find("text", "Suma v Sk")
    eur_field = reader.find("text", "Suma v EUR")
    keyboard.key("Tab")
    reader.wait_for("Tab to reach the EUR field",
                    lambda: reader.has_state(eur_field, reader.pyatspi.STATE_FOCUSED))
    keyboard.key("Tab")
    reader.wait_for("Tab to come back to the Sk field",
                    lambda: reader.has_state(sk_field, reader.pyatspi.STATE_FOCUSED))

    group = reader.find("panel", "Počet desatinných miest")
    two, three = group.getChildAtIndex(0), group.getChildAtIndex(1)
    start = len(reader.events)
    keyboard.key("alt+p")
    reader.wait_for("Alt+P to focus the checked decimals item",
                    lambda: reader.events_from("focus:", "2", start)
                    and reader.has_state(two, reader.pyatspi.STATE_FOCUSED))
    keyboard.key("Right")
    reader.wait_for("Right to check item 3",
                    lambda: reader.has_state(three, reader.pyatspi.STATE_CHECKED)
                    and not reader.has_state(two, reader.pyatspi.STATE_CHECKED))
    reader.wait_for("the checked state to be announced",
                    lambda: reader.events_from("object:state-changed:checked", "3", start)
                    and reader.events_from("object:state-changed:checked", "2", start))
    reader.wait_for("the EUR field to show three decimals",
                    lambda: reader.text(eur_field) == "409,786")

    # Alt+Down still opens the calculator in a field; Escape closes it again.
    keyboard.key("Tab")
    field = reader.wait_for("Tab to reach a field again", lambda: next(
        (f for f in (sk_field, eur_field) if reader.has_state(f, reader.pyatspi.STATE_FOCUSED)),
        None))
    keyboard.key("alt+Down")
    reader.wait_for("the calculator to make the field read-only",
                    lambda: not reader.has_state(field, reader.pyatspi.STATE_EDITABLE))
    keyboard.key("Escape")
    reader.wait_for("the calculator to close",
                    lambda: reader.has_state(field, reader.pyatspi.STATE_EDITABLE))

    since = len(reader.events)
    keyboard.key("alt+e")
    reader.wait_for("Alt+E to copy and leave the fields", lambda: not any(
        reader.has_state(f, reader.pyatspi.STATE_FOCUSED) for f in (sk_field, eur_field)))
    clip = keyboard.desktop.clipboard()
    check(plain(clip) == "409,786", f"Alt+E copied {clip!r}")
    return since


def check_copy_and_refusal(reader, keyboard, since):
    """A copy is heard; a screen reader's press on a decimals item is refused as a click is."""
    copied = "Skopírované: 409,786 EUR"
    panel = reader.wait_for("the focus to rest on something named for the copy", lambda: next(
        (n for n in reader.nodes() if plain(n.name) == copied
         and reader.has_state(n, reader.pyatspi.STATE_FOCUSED)), None))
    check(reader.events_from("focus:", copied, since)
          or reader.events_from("object:state-changed:focused", copied, since),
          "the focus on the copy's panel was not announced")
    check("schránke" in panel.description, f"the copy's panel says {panel.description!r}")

    # Ctrl+C keeps the focus in the field; its description says what was copied.
    sk_field = reader.find("text", "Suma v Sk")
    eur_field = reader.find("text", "Suma v EUR")
    keyboard.key("Tab")
    field = reader.wait_for("Tab to reach a field", lambda: next(
        (f for f in (sk_field, eur_field) if reader.has_state(f, reader.pyatspi.STATE_FOCUSED)),
        None))
    name = plain(field.name)
    start = len(reader.events)
    keyboard.key("End", "ctrl+c")
    reader.wait_for("Ctrl+C to be announced", lambda: [
        e for e in reader.events_from("object:property-change:accessible-description", name,
                                      start) if plain(e[3]).startswith("Skopírované: ")])

    # "+" cannot be left: the press on "4" is refused with the error box, as a click is.
    keyboard.key("ctrl+a", "5", "Home", "plus", "Delete")
    reader.wait_for("the field to hold a lone +", lambda: reader.text(field) == "+")
    group = reader.find("panel", "Počet desatinných miest")
    three, four = group.getChildAtIndex(1), group.getChildAtIndex(2)
    four.queryAction().doAction(0)
    reader.wait_for("the error box", lambda: any(
        "is not a valid floating point value" in (n.name or "")
        for n in reader.nodes() if n.getRoleName() in ("label", "alert", "dialog")))
    check(reader.has_state(three, reader.pyatspi.STATE_CHECKED)
          and not reader.has_state(four, reader.pyatspi.STATE_CHECKED),
          "a screen reader's press chose a decimals item the mouse could not")
    check(reader.text(field) == "+", f"the refused field now reads {reader.text(field)!r}")
    keyboard.key("Return")
    reader.wait_for("the error box to close", lambda: not any(
        n.getRoleName() == "alert" for n in reader.nodes()))
    keyboard.key("ctrl+a", "1")
    reader.wait_for("the field to take an amount again", lambda: reader.text(field) == "1")


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    binary, scratch = Path(argv[1]), Path(argv[2])
    scratch.mkdir(parents=True, exist_ok=True)
    children = Children()
    try:
        display = start_xvfb(children, (1280, 1024), log=scratch / "xvfb.log",
                             timeout=TIMEOUT, required=True)
        desktop = Desktop(children, display, scratch, timeout=TIMEOUT)
        start_buses(children, desktop.env, TIMEOUT)
        # pyatspi finds the buses through the environment when it is first imported.
        os.environ.clear()
        os.environ.update(desktop.env)
        reader = Reader()

        app_env = program_environment(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        with open(scratch / "varnel.log", "wb") as log:
            children.start([str(binary)], env=app_env, stdin=subprocess.DEVNULL, stdout=log,
                           stderr=subprocess.STDOUT)
        reader.find_app(binary.name)
        keyboard = Keyboard(desktop)

        check_tree(reader)
        keyboard.focus()
        check_typing(reader, keyboard)
        check_picture_undo(reader, keyboard)
        since = check_keys(reader, keyboard)
        check_copy_and_refusal(reader, keyboard, since)
        print("PASS: the window reads as a screen reader needs it")
        return 0
    except Skip as skip:
        print(f"{'FAIL (every test is required here)' if SKIP != 77 else 'SKIP'}: {skip}")
        return SKIP
    except Failure as failure:
        print(f"FAIL: {failure}")
        log = scratch / "varnel.log"
        if log.exists():
            print(log.read_text(errors="replace")[-2000:])
        return 1
    finally:
        children.stop_all()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
