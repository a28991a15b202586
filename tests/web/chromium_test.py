#!/usr/bin/env python3
"""The built page in a headless Chromium, driven as its user drives it: keys, the mouse and
touches go in as real input events (WebDriver actions and the DevTools protocol's Input
domain), and what the page shows is read back from its fields, its pictures, the clipboard,
its accessibility tree and screenshots.

The site is served from a loopback port of its own; at the end the server is stopped and the
page must reload and work from what its service worker kept.

Usage: chromium_test.py <site folder> <scratch folder>
Screenshots are left in the scratch folder (page-1280.png, page-360.png, page-360-x2.png).
Exit status: 0 passed, 1 failed.
"""

import json
import re
import sys
import urllib.request
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from varnel_web import EUR_FACES, NBSP, SK_FACES, Browser, Failure, Server, check  # noqa: E402

# What each language calls a few things, from translations/*.ts, and how its numbers look: an
# amount typed as the locale writes it, and what the other field then shows.
LANGUAGES = [
    # language, Sk field, copy button, copy hint, decimals, not needed, typed, EUR shown
    ("sk", "Suma v Sk", "Kopíruj sumu v Sk", "Kopíruj (Ctrl+C)", "Počet desatinných miest",
     "200 Sk: netreba", "1234,5", "40,98"),
    ("en", "Amount in Sk", "Copy the amount in Sk", "Copy (Ctrl+C)", "Decimal places",
     "200 Sk: not needed", "1234.5", "40.98"),
    ("cs", "Částka v Sk", "Kopírovat částku v Sk", "Kopírovat (Ctrl+C)",
     "Počet desetinných míst", "200 Sk: není potřeba", "1234,5", "40,98"),
    ("hu", "Összeg (Sk)", "Összeg másolása (Sk)", "Másolás (Ctrl+C)", "Tizedesjegyek száma",
     "200 Sk: nem szükséges", "1234,5", "40,98"),
]


def plain(text):
    """Locales group digits with no-break or narrow no-break spaces; checks use spaces."""
    return text.replace(NBSP, " ").replace("\u202f", " ") if isinstance(text, str) else text


class Page:
    """The page in one browser: its elements by id, and the user's hands on them."""

    def __init__(self, browser):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.by import By
        from selenium.webdriver.common.keys import Keys

        self.browser = browser
        self.driver = browser.driver
        self.ActionChains = ActionChains
        self.By = By
        self.Keys = Keys

    def element(self, name):
        return self.driver.find_element(self.By.ID, name)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def value(self, name):
        return plain(self.js("return document.getElementById(arguments[0]).value", name))

    def text(self, name):
        return plain(self.js("return document.getElementById(arguments[0]).textContent", name))

    def hidden(self, name):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.classList.contains('hidden') ||"
                       " getComputedStyle(e).visibility === 'hidden' ||"
                       " getComputedStyle(e).display === 'none'", name)

    def focused(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def beeps(self):
        return self.js("return window.varnelBeeps || 0")

    def actions(self):
        return self.ActionChains(self.driver)

    def click(self, name, shift=False):
        chain = self.actions()
        if shift:
            chain = chain.key_down(self.Keys.SHIFT)
        chain = chain.click(self.element(name))
        if shift:
            chain = chain.key_up(self.Keys.SHIFT)
        chain.perform()

    def tap(self, name):
        """A finger on the element's middle and off again, as a touch screen sends it."""
        box = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                      "return [r.left + r.width / 2, r.top + r.height / 2]", name)
        point = {"x": box[0], "y": box[1]}
        self.browser.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.browser.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def type(self, text):
        self.actions().send_keys(text).perform()

    def chord(self, *keys):
        """Modifiers held while the last key is pressed: chord(CONTROL, SHIFT, "z")."""
        chain = self.actions()
        for key in keys[:-1]:
            chain = chain.key_down(key)
        chain = chain.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            chain = chain.key_up(key)
        chain.perform()

    def ctrl(self, key, shift=False):
        keys = [self.Keys.CONTROL] + ([self.Keys.SHIFT] if shift else []) + [key]
        self.chord(*keys)

    def wait_value(self, name, expected):
        self.browser.wait_for(f"{name} to read {expected!r}",
                              lambda: self.value(name) == expected or None)

    def fresh(self, url):
        """The page as it opens, the Sk field's whole text selected."""
        self.browser.open(url)
        self.browser.wait_for("the Sk field to have the focus",
                              lambda: self.focused() == "ESk")
        self.ctrl("a")

    def selection(self):
        return self.js("const e = document.activeElement;"
                       "return [e.selectionStart, e.selectionEnd]")


def expect(actual, expected, what):
    check(actual == expected, f"{what}: {actual!r}, expected {expected!r}")


def check_loaded(page, server, site):
    """Everything from the site itself, nothing refused by its security policy, no errors, and
    no script that makes code from text."""
    for script in sorted(Path(site).rglob("*.js")):
        found = re.findall(r"\beval\s*\(|\bFunction\s*\(", script.read_text(errors="replace"))
        check(not found, f"{script.name} makes code from text: {found[:3]}")
    entries = page.js("return performance.getEntriesByType('resource').map((e) => e.name)")
    foreign = [name for name in entries if not name.startswith(server.url)]
    check(not foreign, f"loaded from another origin: {foreign}")
    policy = page.js("const m = document.querySelector("
                     "'meta[http-equiv=\"Content-Security-Policy\"]'); return m && m.content")
    check(policy, "the page has no Content-Security-Policy")
    rules = {part.split()[0]: part.split()[1:] for part in policy.split(";") if part.strip()}
    expect(rules.get("default-src"), ["'self'"], "default-src")
    check("'unsafe-eval'" not in policy and "'unsafe-inline'" not in policy,
          f"the policy allows eval or inline code: {policy}")
    check(set(rules.get("script-src", ["'self'"])) <= {"'self'", "'wasm-unsafe-eval'"},
          f"script-src: {rules.get('script-src')}")
    violations = page.js("return window.varnelTestViolations || []")
    check(not violations, f"the security policy refused: {violations}")
    errors = page.browser.console_errors()
    check(not errors, f"the console shows errors: {errors}")


def check_typing(page, url):
    """A click selects the field's text; digits are grouped as they come, the other field
    follows, a letter is refused."""
    page.browser.open(url)
    for name in ("ESk", "EEur", "ESk"):
        page.click(name)
        expect((page.focused(), page.selection()), (name, [0, len(page.value(name))]),
               f"a click into {name}: the focus and the selection")
    page.type("12345")
    page.wait_value("ESk", "12 345")
    expect(page.value("EEur"), "409,78", "EUR field after 12345 Sk")
    beeps = page.beeps()
    page.type("a")
    expect(page.value("ESk"), "12 345", "the Sk field after a refused letter")
    expect(page.beeps(), beeps + 1, "beeps after a refused letter")
    # "." stands for the decimal comma; the second separator is refused.
    page.type(".2")
    page.wait_value("ESk", "12 345,2")
    page.type(",")
    expect(page.value("ESk"), "12 345,2", "the Sk field after a second separator")
    expect(page.beeps(), beeps + 2, "beeps after a second separator")
    expect(page.text("l0"), "+0,20 Sk", "the remainder line of 12 345,20 Sk")
    check(not page.hidden("l1") and page.text("l1") == "2x", "5 000 Sk should count 2x")
    check(page.hidden("k5000") and not page.hidden("k500"),
          "5 000 Sk is needed and 500 Sk not: their overlays")
    # Leaving the field shows its display text; Tab reaches the EUR field with its edit text.
    page.type(page.Keys.TAB)
    page.browser.wait_for("Tab to reach the EUR field", lambda: page.focused() == "EEur")
    expect(page.value("ESk"), "12 345,20", "the Sk field's display text")


def check_paste(page, url):
    """A paste keeps digits, signs and separators; one that is still no number is undone."""
    page.fresh(url)
    page.browser.set_clipboard("cena: 1 234,5 Sk")
    page.ctrl("a")
    page.ctrl("v")
    page.wait_value("ESk", "1 234,5")
    expect(page.value("EEur"), "40,98", "EUR after pasting 1 234,5 Sk")
    page.browser.set_clipboard("1e3")
    page.ctrl("a")
    page.ctrl("v")
    page.wait_value("ESk", "13")
    beeps = page.beeps()
    page.browser.set_clipboard("1,2,3")
    page.ctrl("a")
    page.ctrl("v")
    expect(page.value("ESk"), "13", "the field after pasting two decimal separators")
    expect(page.beeps(), beeps + 1, "beeps after a paste that is no number")


def check_pictures(page, url):
    """Clicks count, Shift+click takes away, taking the last click back is exact, Ctrl+Z and
    Ctrl+Y walk the clicks, a tap counts as a click does."""
    page.fresh(url)
    page.click("S5000")
    page.click("S1000")
    page.wait_value("EEur", "199,16")
    check(not page.hidden("k500") and page.hidden("k5000") and page.hidden("k1000"),
          "at 6 000 Sk only 5 000 Sk and 1 000 Sk are in colour")
    page.ctrl("z")
    page.wait_value("EEur", "165,97")
    page.ctrl("z")
    page.wait_value("EEur", "0,00")
    page.ctrl("y")
    page.wait_value("EEur", "165,97")
    page.ctrl("z", shift=True)
    page.wait_value("EEur", "199,16")
    # A EUR picture counts into the EUR field, which takes the focus and shows its edit text.
    page.click("e5")
    page.wait_value("ESk", "6 150,63")
    expect((page.focused(), page.value("EEur")), ("EEur", "204,16351324"), "EUR after 5 EUR")
    page.click("e5", shift=True)
    page.wait_value("EEur", "199,16")
    # Exactly the 6 000 Sk of before, not 5 999,99999987: the field's own text says so.
    page.click("ESk")
    page.wait_value("ESk", "6 000")
    page.click("S5000", shift=True)
    page.wait_value("ESk", "1 000")

    # A finger: a tap counts, and the touch bar's Shift makes the next tap take one away.
    page.fresh(url)
    page.tap("S100")
    page.wait_value("EEur", "3,32")
    page.tap("S100")
    page.wait_value("EEur", "6,64")
    check(not page.hidden("TouchBar"), "the touch bar did not appear after a touch")
    page.tap("TouchShift")
    page.tap("S100")
    page.wait_value("EEur", "3,32")
    page.tap("TouchUndo")
    page.wait_value("EEur", "6,64")


def check_decimals_and_copy(page, browser, url):
    """The decimals choice, the copy buttons and Ctrl+C, read back from the clipboard."""
    page.fresh(url)
    page.type("12345,2")
    page.click("RG3")
    page.wait_value("EEur", "409,786")
    page.click("RG4")
    page.wait_value("EEur", "409,7856")
    expect(page.value("ESk"), "12 345,2000", "the Sk field with four decimals")
    page.click("RG2")
    page.wait_value("EEur", "409,79")

    # The note shows for a second: what it said is recorded as it appears, however slowly
    # this script looks.
    page.js("window.varnelTestNotes = []; const note = document.getElementById('CopyNote');"
            "new MutationObserver(() => { if (!note.classList.contains('hidden'))"
            " window.varnelTestNotes.push(note.textContent); })"
            ".observe(note, {attributes: true, childList: true});")
    page.click("BEur")
    browser.wait_for("the EUR amount on the clipboard",
                     lambda: browser.clipboard() == "409,79")
    notes = page.js("return window.varnelTestNotes")
    check(notes and "Skopírované" in notes[-1], f"the copy note showed {notes!r}")
    check(page.focused() not in ("ESk", "EEur"), "a copy button leaves the fields")
    browser.wait_for("the copy note to go", lambda: page.hidden("CopyNote"))

    # Ctrl+C with nothing selected copies the amount as shown, with a selection the selection.
    page.click("ESk")
    page.type(page.Keys.END)
    page.ctrl("c")
    browser.wait_for("Ctrl+C to copy the Sk amount",
                     lambda: plain(browser.clipboard()) == "12 345,20")
    page.chord(page.Keys.SHIFT, page.Keys.LEFT)
    page.ctrl("c")
    browser.wait_for("Ctrl+C to copy the selection", lambda: browser.clipboard() == "2")
    # The copy buttons' keys, as in the window: Alt+E copies the EUR amount from anywhere.
    page.chord(page.Keys.ALT, "e")
    browser.wait_for("Alt+E to copy the EUR amount", lambda: browser.clipboard() == "409,79")


def check_calculator(page, url):
    """Alt+Down opens the pop-up calculator under the field, Escape closes it."""
    page.fresh(url)
    page.chord(page.Keys.ALT, page.Keys.DOWN)
    page.browser.wait_for("the calculator to open", lambda: not page.hidden("Calculator"))
    page.type(page.Keys.ESCAPE)
    page.browser.wait_for("the calculator to close", lambda: page.hidden("Calculator"))
    expect(page.focused(), "ESk", "the focus after the calculator")


def check_languages(page, browser, url):
    """Each language's words, chosen from the browser's, and its locale's numbers."""
    for language, field, copy, hint, decimals, not_needed, typed, eur in LANGUAGES:
        browser.set_language(language)
        page.fresh(url)
        expect(page.js("return document.documentElement.lang"), language, "the page's language")
        expect(page.element("ESk").get_attribute("aria-label"), field, f"{language}: Sk field")
        expect(page.element("BSk").get_attribute("aria-label"), copy, f"{language}: copy")
        expect(page.element("BSk").get_attribute("title"), hint, f"{language}: copy hint")
        check(decimals in page.text("RG"), f"{language}: decimals read {page.text('RG')!r}")
        page.type(typed)
        page.browser.wait_for(f"{language}: EUR to read {eur}",
                              lambda: page.value("EEur") == eur or None)
        page.ctrl("a")
        page.type("100")
        page.wait_value("EEur", "3" + eur[2] + "32")
        name = page.element("S200").get_attribute("aria-label")
        expect(plain(name), not_needed, f"{language}: the 200 Sk picture at 100 Sk")
    browser.set_language("sk")


def ax_nodes(browser):
    """The accessibility tree as Chromium gives it to screen readers. Ignored nodes are kept
    only to walk through: a screen reader finds their children in their place."""
    nodes = {}
    for node in browser.cdp("Accessibility.getFullAXTree")["nodes"]:
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        nodes[node["nodeId"]] = {
            "ignored": node.get("ignored", False),
            "role": node.get("role", {}).get("value"),
            # Blanks around a name are not heard (the decimals' caption has them).
            "name": plain(node.get("name", {}).get("value", "")).strip(),
            "value": plain(str(node.get("value", {}).get("value", ""))),
            "description": plain(node.get("description", {}).get("value", "")),
            "properties": properties,
            "children": node.get("childIds", []),
        }
    return nodes


def ax_all(nodes):
    return [n for n in nodes.values() if not n["ignored"]]


def ax_find(nodes, role, name):
    found = [n for n in ax_all(nodes) if n["role"] == role and n["name"] == name]
    check(len(found) == 1, f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


def ax_below(nodes, node, role):
    """The nodes of a role below node, in reading order."""
    found = []
    stack = list(reversed(node["children"]))
    while stack:
        child = nodes.get(stack.pop())
        if child is None:
            continue
        if child["role"] == role and not child["ignored"]:
            found.append(child)
        stack.extend(reversed(child["children"]))
    return found


def check_accessibility(page, browser, url):
    """What a screen reader finds, as it finds it in the window through AT-SPI."""
    page.fresh(url)
    nodes = ax_nodes(browser)
    for name in ("Suma v Sk", "Suma v EUR"):
        field = ax_find(nodes, "textbox", name)
        check(field["properties"].get("focusable"), f"{name} is not focusable")
        check(field["properties"].get("editable"), f"{name} is not editable")
    expect(ax_find(nodes, "textbox", "Suma v EUR")["value"], "0,00", "the EUR field's value")
    # The window's mnemonics: an ARIA key shortcut, or an access key, which the browser offers
    # with its own modifier (Alt in Chromium on Linux) and hands to screen readers.
    for id, name, key in (("BSk", "Kopíruj sumu v Sk", "s"), ("BEur", "Kopíruj sumu v EUR", "e")):
        button = ax_find(nodes, "button", name)
        expect(button["description"], "Kopíruj (Ctrl+C)", f"{name}: its hint")
        shortcuts = str(button["properties"].get("keyshortcuts", "")).lower()
        access = (page.element(id).get_attribute("accesskey") or "").lower()
        check(f"alt+{key}" in shortcuts or access == key,
              f"{name}: key shortcuts {shortcuts!r}, access key {access!r}, expected Alt+{key}")
    group = ax_find(nodes, "radiogroup", "Počet desatinných miest")
    radios = [(r["name"], bool(r["properties"].get("checked") in (True, "true")))
              for r in ax_below(nodes, group, "radio")]
    expect(radios, [("2", True), ("3", False), ("4", False)], "the decimals group")
    links = [n for n in ax_all(nodes) if n["role"] == "link"]
    check(len(links) == 1 and re.match(r"https?://", links[0]["name"]),
          f"the web address should be one link: {[n['name'] for n in links]}")
    images = [n for n in ax_all(nodes) if n["role"] == "image"]
    check(images and all(n["name"] for n in images), "a picture without a name")
    for side, faces in (("Sk", SK_FACES), ("EUR", EUR_FACES)):
        panel = ax_find(nodes, "group", f"Bankovky a mince v {side}")
        names = [n["name"] for n in ax_below(nodes, panel, "image")]
        expect(names, faces, f"the {side} pictures at 0")

    page.type("100")
    page.wait_value("EEur", "3,32")
    nodes = ax_nodes(browser)
    expect(ax_find(nodes, "textbox", "Suma v EUR")["value"], "3,32", "the EUR field's value")
    expect(ax_find(nodes, "textbox", "Suma v Sk")["description"], "3,32 EUR",
           "the Sk field's description")
    sk = ax_find(nodes, "group", "Bankovky a mince v Sk")
    names = [n["name"] for n in ax_below(nodes, sk, "image")]
    check(names[4] == "100 Sk: 1x" and names[3] == "200 Sk: netreba",
          f"Sk pictures at 100 Sk: {names}")
    expect(sk["description"], "1x 100 Sk", "the Sk summary")
    expect(ax_find(nodes, "group", "Bankovky a mince v EUR")["description"],
           "1x 2 EUR, 1x 1 EUR, 1x 0,20 EUR, 1x 0,10 EUR, 1x 0,02 EUR", "the EUR summary")

    # More than one of a kind and a remainder line; the counts are read with the pictures only.
    page.ctrl("a")
    page.type("12345,2")
    page.wait_value("EEur", "409,79")
    nodes = ax_nodes(browser)
    sk = ax_find(nodes, "group", "Bankovky a mince v Sk")
    expect(sk["description"], "2x 5 000 Sk, 2x 1 000 Sk, 1x 200 Sk, 1x 100 Sk, 2x 20 Sk, 1x 5 Sk,"
           " zvyšok +0,20 Sk", "the Sk summary of 12 345,20 Sk")
    expect(ax_below(nodes, sk, "image")[0]["name"], "5 000 Sk: 2x", "the 5 000 Sk picture")
    counts = [n["name"] for n in ax_all(nodes)
              if n["role"] == "StaticText" and re.fullmatch(r"-?\d+x", n["name"])]
    check(not counts, f"count labels read on their own: {counts}")


def check_installable(browser):
    """A manifest Chromium reads without errors, and nothing keeps the page off a home
    screen."""
    manifest = browser.cdp("Page.getAppManifest")
    check(not manifest.get("errors"), f"the manifest's errors: {manifest.get('errors')}")
    data = json.loads(manifest.get("data") or "{}")
    expect(data.get("name"), "Varnel", "the manifest's name")
    errors = [e.get("errorId") for e in
              browser.cdp("Page.getInstallabilityErrors").get("installabilityErrors", [])]
    check(not errors, f"Chromium would not install the page: {errors}")


def check_offline(page, browser, server, url):
    """After one visit, the page reloads and converts with the server gone."""
    browser.wait_for("the service worker to control the page", lambda: page.js(
        "return !!navigator.serviceWorker && !!navigator.serviceWorker.controller"))
    # Every file is kept before the worker takes over; wait until the last one is in.
    browser.wait_for("the service worker to be active", lambda: page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.serviceWorker.ready.then((r) => done(r.active && r.active.state))")
        == "activated")
    server.stop()
    try:
        urllib.request.urlopen(url, timeout=5)
        raise Failure("the server still answers after it was stopped")
    except OSError:
        pass
    page.fresh(url)
    page.type("100")
    page.wait_value("EEur", "3,32")
    browser.wait_for("every picture to be loaded", lambda: page.js(
        "return [...document.images].every((i) => i.complete)"))
    broken = page.js("return [...document.images].filter((i) => i.naturalWidth === 0)"
                     ".map((i) => i.id || i.src)")
    check(not broken, f"pictures missing offline: {broken}")


def check_screen(browser, page, url, width, scratch, name):
    """The whole window in view without scrolling sideways; a screenshot to look at beside
    the window's (docs/window.png, 12 345 Sk)."""
    page.fresh(url)
    page.type("12345")
    page.wait_value("EEur", "409,78")
    box = page.js("const r = document.getElementById('Pl').getBoundingClientRect();"
                  "return [r.left, r.right, document.documentElement.scrollWidth,"
                  " window.innerWidth]")
    check(box[0] >= 0 and box[1] <= width + 0.5, f"at {width} px the window spans {box[:2]}")
    check(box[2] <= box[3], f"at {width} px the page scrolls sideways: {box[2]} > {box[3]}")
    browser.driver.save_screenshot(str(Path(scratch) / name))


def check_phone(browsers, url, scratch, scale):
    """A phone's screen: the window scaled to fit, its dense pictures, the decimal keyboard."""
    phone = Browser(scratch / f"phone-{scale}", 360, 640, scale=scale)
    browsers.append(phone)
    page = Page(phone)
    check_screen(phone, page, url, 360, scratch,
                 "page-360.png" if scale == 1 else "page-360-x2.png")
    dense = page.js("return document.getElementById('S5000').currentSrc")
    check(("/2x/" in dense) == (scale == 2), f"the picture at scale {scale}: {dense}")
    expect(page.js("return document.getElementById('ESk').inputMode"), "decimal",
           "the keyboard a tap into a field opens")
    check(not page.hidden("TouchBar"), "a touch screen shows no touch bar")


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    site, scratch = Path(argv[1]), Path(argv[2])
    scratch.mkdir(parents=True, exist_ok=True)
    server = Server(site)
    url = server.url
    browsers = []
    step = "starting Chromium"
    try:
        browser = Browser(scratch / "desktop", 1280, 900)
        browsers.append(browser)
        # Every refusal of the security policy, from the page's very first script on.
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=(
            "window.varnelTestViolations = [];"
            "document.addEventListener('securitypolicyviolation', (e) =>"
            " window.varnelTestViolations.push(e.violatedDirective + ' ' + e.blockedURI));"))
        browser.grant_clipboard(url)
        page = Page(browser)
        failed = []
        for step, run in [
            ("loading", lambda: (page.fresh(url), check_loaded(page, server, site))),
            ("typing", lambda: check_typing(page, url)),
            ("pasting", lambda: check_paste(page, url)),
            ("pictures", lambda: check_pictures(page, url)),
            ("decimals and copying", lambda: check_decimals_and_copy(page, browser, url)),
            ("the calculator", lambda: check_calculator(page, url)),
            ("the accessibility tree", lambda: check_accessibility(page, browser, url)),
            ("languages", lambda: check_languages(page, browser, url)),
            ("1280 px", lambda: check_screen(browser, page, url, 1280, scratch,
                                             "page-1280.png")),
            ("installable", lambda: check_installable(browser)),
            ("360 px", lambda: check_phone(browsers, url, scratch, 1)),
            ("360 px at scale 2", lambda: check_phone(browsers, url, scratch, 2)),
            ("offline", lambda: check_offline(page, browser, server, url)),
        ]:
            # Each step starts from a freshly loaded page, so one failure hides no other.
            try:
                run()
                print(f"ok: {step}")
            except Failure as failure:
                print(f"FAIL ({step}): {failure}")
                failed.append(step)
        if failed:
            print(f"FAIL: {', '.join(failed)}; screenshots in {scratch}")
            return 1
        print(f"PASS: the page, screenshots in {scratch}")
        return 0
    except Failure as failure:
        print(f"FAIL ({step}): {failure}")
        return 1
    finally:
        for browser in browsers:
            browser.quit()
        server.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
