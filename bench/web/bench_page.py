#!/usr/bin/env python3
"""The page's size, how soon it is visually complete and how long a keystroke's update takes,
in headless Chromium; figures to read, not checks (no time here fails anything).

- Size: every file of the site but its pictures (pictures/, icons/), as stored and as each
  compresses with gzip -9, as a static host would send it.
- Visually complete: from the start of the navigation to the frame that shows the page's
  first view with every picture decoded, against a bare page with one input field on the same
  server, loaded alternately: as a first visit (the browser's cache off, the service worker
  bypassed) and as a visit again (the page from its service worker, the bare page from the
  browser's cache).
- Keystroke: from a key's event (a real key through the DevTools protocol) to the end of the
  next frame whose fields hold the new texts, with Chromium making frames as soon as there is
  something to show (no waiting for a 60 Hz tick, which would measure the tick); the same
  keys into the bare page's field show what the browser itself takes.

Usage: bench_page.py <site folder> <scratch folder> [--runs N] [--keystrokes N]
The last line is one JSON object with the figures.
"""

import argparse
import gzip
import json
import statistics
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "support"))
from varnel_web import Browser, Server  # noqa: E402

PICTURE_FOLDERS = {"pictures", "icons"}

# Installed before the page's own scripts: resolves with the time of the first frame in which
# the page has shown its view and every picture is decoded.
VISUALLY_COMPLETE = r"""
window.varnelComplete = new Promise((resolve) => {
    function Check() {
        const body = document.body;
        const images = body ? [...document.images] : [];
        if (body && body.dataset.ready === "true" &&
            images.every((image) => image.complete) && document.fonts.status === "loaded") {
            // This frame's callbacks run before it is drawn: the time after it is drawn.
            requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => resolve(performance.now());
                channel.port2.postMessage(0);
            });
        } else {
            requestAnimationFrame(Check);
        }
    }
    requestAnimationFrame(Check);
});
"""
BARE_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Bare</title><script src="bare.js" defer></script>
</head><body><input id="field" type="text"></body></html>
"""
BARE_SCRIPT = """document.getElementById("field").focus();
document.body.dataset.ready = "true";
"""
# Each key's event time, and the end of the frame after it that shows a changed field: the EUR
# field of the page, the only field of the bare page.
KEY_PROBE = r"""
window.varnelKeys = [];
const eur = document.getElementById(arguments[0]);
window.addEventListener("keydown", (event) => {
    const before = eur.value;
    const start = event.timeStamp;
    function Frame() {
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => {
                if (eur.value === before) {
                    Frame();
                } else {
                    window.varnelKeys.push(performance.now() - start);
                }
            };
            channel.port2.postMessage(0);
        });
    }
    Frame();
}, true);
"""


def site_size(site):
    raw = compressed = 0
    for path in sorted(Path(site).rglob("*")):
        if path.is_file() and path.relative_to(site).parts[0] not in PICTURE_FOLDERS:
            data = path.read_bytes()
            raw += len(data)
            compressed += len(gzip.compress(data, compresslevel=9, mtime=0))
    return raw, compressed


def visually_complete(browser, url):
    browser.driver.get("about:blank")
    browser.driver.get(url)
    return browser.driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; window.varnelComplete.then(done);")


def keystrokes(browser, url, count, typed, shown):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys

    browser.open(url)
    driver = browser.driver
    driver.find_element("id", typed).click()
    driver.execute_script(KEY_PROBE, shown)
    # Digits typed and taken back, so that every key changes the EUR amount.
    keys = [c for c in "123456789"] + [Keys.BACKSPACE] * 9
    for index in range(count):
        ActionChains(driver).send_keys(keys[index % len(keys)]).perform()
        browser.wait_for("the key's frame", lambda: driver.execute_script(
            "return window.varnelKeys.length") > index, timeout=30)
    return driver.execute_script("return window.varnelKeys")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("site")
    parser.add_argument("scratch")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--keystrokes", type=int, default=200)
    args = parser.parse_args(argv[1:])
    scratch = Path(args.scratch)
    bare = scratch / "bare"
    bare.mkdir(parents=True, exist_ok=True)
    (bare / "index.html").write_text(BARE_PAGE)
    (bare / "bare.js").write_text(BARE_SCRIPT)

    raw, compressed = site_size(args.site)
    print(f"site without pictures: {raw / 1024:.1f} KiB, {compressed / 1024:.1f} KiB gzipped")

    servers = {"page": Server(args.site), "bare": Server(bare)}
    browsers = []
    figures = {}
    try:
        for visit, first in (("first visit", True), ("again", False)):
            loads = Browser(scratch / ("first" if first else "again"), 1280, 900)
            browsers.append(loads)
            loads.cdp("Network.setCacheDisabled", cacheDisabled=first)
            loads.cdp("Network.setBypassServiceWorker", bypass=first)
            loads.cdp("Page.enable")
            loads.cdp("Page.addScriptToEvaluateOnNewDocument", source=VISUALLY_COMPLETE)
            times = {"page": [], "bare": []}
            # Unmeasured: the file cache warms, and the service worker keeps the site.
            for name in ("page", "bare"):
                visually_complete(loads, servers[name].url)
            if not first:
                loads.wait_for("the service worker to control the page", lambda: (
                    loads.driver.get(servers["page"].url) or loads.driver.execute_script(
                        "return !!navigator.serviceWorker.controller")))
            for _ in range(args.runs):
                for name in ("page", "bare"):
                    times[name].append(visually_complete(loads, servers[name].url))
            page_ms = statistics.median(times["page"])
            bare_ms = statistics.median(times["bare"])
            print(f"visually complete, {visit}: page {page_ms:.1f} ms, bare page"
                  f" {bare_ms:.1f} ms, {page_ms / bare_ms:.2f}x (medians of {args.runs})")
            suffix = "" if first else "_again"
            figures.update({
                f"visually_complete{suffix}_ms": round(page_ms, 1),
                f"bare_visually_complete{suffix}_ms": round(bare_ms, 1),
                f"visually_complete{suffix}_ratio": round(page_ms / bare_ms, 3),
            })

        keys = Browser(scratch / "keys", 1280, 900,
                       extra_flags=["--disable-gpu-vsync", "--disable-frame-rate-limit"])
        browsers.append(keys)
        key_ms = keystrokes(keys, servers["page"].url, args.keystrokes, "ESk", "EEur")
        bare_key_ms = keystrokes(keys, servers["bare"].url, args.keystrokes, "field", "field")
        key_median = statistics.median(key_ms)
        bare_key_median = statistics.median(bare_key_ms)
        print(f"keystroke to its frame: median {key_median:.2f} ms, max {max(key_ms):.2f} ms"
              f" ({len(key_ms)} keys); bare page {bare_key_median:.2f} ms")
        print(json.dumps({"site_bytes": raw, "site_gzip_bytes": compressed, **figures,
                          "keystroke_median_ms": round(key_median, 3),
                          "bare_keystroke_median_ms": round(bare_key_median, 3)}))
        return 0
    finally:
        for browser in browsers:
            browser.quit()
        for server in servers.values():
            server.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
