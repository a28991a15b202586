"""What the page's tests and benchmarks share: the built site served on a free loopback port, and
a headless Chromium driven through chromedriver (Selenium) and the DevTools protocol.

Chromium starts with a fresh profile in the scratch folder, no network of its own (no updates,
no sync, no QUIC) and, only when run as root, without its sandbox, which needs an unprivileged
user. Everything started here is stopped again, also when a check fails.
"""

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time
from pathlib import Path

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# A busy machine answers slowly; only a hang should fail a wait.
TIMEOUT = 60.0
# Each language the page speaks, as the browser names its locale.
LOCALES = {"sk": "sk-SK", "en": "en-US", "cs": "cs-CZ", "hu": "hu-HU"}
NBSP = "\u00a0"
# The faces of both currencies' pictures in their order, as the Slovak locale writes them but
# with plain spaces (it groups digits with no-break spaces).
SK_FACES = ["5 000 Sk", "1 000 Sk", "500 Sk", "200 Sk", "100 Sk", "50 Sk", "20 Sk",
            "10 Sk", "5 Sk", "2 Sk", "1 Sk", "0,50 Sk"]
EUR_FACES = ["500 EUR", "200 EUR", "100 EUR", "50 EUR", "20 EUR", "10 EUR", "5 EUR", "2 EUR",
             "1 EUR", "0,50 EUR", "0,20 EUR", "0,10 EUR", "0,05 EUR", "0,02 EUR", "0,01 EUR"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class _Handler(http.server.SimpleHTTPRequestHandler):
    # Types a browser insists on: streaming WebAssembly compilation and the manifest.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def log_message(self, format, *args):
        self.server.requests.append(self.path)


class _Quiet(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a browser that goes away mid-file, as it may when a test ends


class Server:
    """The site's folder on http://127.0.0.1:<free port>/, until stop() closes its socket."""

    def __init__(self, site):
        handler = functools.partial(_Handler, directory=str(site))
        self.httpd = _Quiet(("127.0.0.1", 0), handler)
        self.httpd.requests = []
        self.httpd.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def requests(self):
        return self.httpd.requests

    def stop(self):
        if self.thread is not None:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.thread.join()
            self.thread = None


def chromium_flags(profile, width, height, scale=1, language="sk"):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--user-data-dir={profile}", f"--window-size={width},{height}",
             f"--force-device-scale-factor={scale}", f"--lang={LOCALES[language]}",
             "--hide-scrollbars", "--mute-audio"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


class Browser:
    """One headless Chromium with a window of width x height CSS pixels at a device scale."""

    def __init__(self, scratch, width=1280, height=900, scale=1, language="sk", extra_flags=()):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        Path(scratch).mkdir(parents=True, exist_ok=True)
        self.profile = tempfile.mkdtemp(prefix="chromium-", dir=scratch)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        flags = chromium_flags(self.profile, width, height, scale, language)
        for flag in flags + list(extra_flags):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": LOCALES[language]})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(CHROMEDRIVER, log_path=os.path.join(scratch, "chromedriver.log"))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(TIMEOUT)
        self.driver.set_page_load_timeout(TIMEOUT)
        # The window's size as the page's CSS sees it, whatever the browser's frame takes; a
        # narrow one is a phone's, with its touch screen.
        phone = width < 600
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=scale, mobile=phone)
        if phone:
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.language = language
        self.set_language(language)

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def set_language(self, language):
        """The browser's language and locale, as its user chose them: the next load reads it."""
        locale = LOCALES[language]
        agent = self.driver.execute_script("return navigator.userAgent")
        self.cdp("Network.enable")
        self.cdp("Network.setUserAgentOverride", userAgent=agent,
                 acceptLanguage=f"{locale},{language}")
        self.cdp("Emulation.setLocaleOverride", locale=locale)
        self.language = language

    def grant_clipboard(self, url):
        origin = url.rstrip("/")
        self.cdp("Browser.grantPermissions", origin=origin,
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def clipboard(self):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (e) => done('clipboard: ' + e));")

    def set_clipboard(self, text):
        error = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(''),"
            " (e) => done(String(e)));", text)
        check(error == "", f"the clipboard could not be written: {error}")

    def open(self, url):
        """Loads the page and waits until it has shown its first view."""
        self.driver.get(url)
        self.wait_ready()

    def wait_ready(self):
        self.wait_for("the page to show its first view",
                      lambda: self.driver.execute_script(
                          "return document.body && document.body.dataset.ready === 'true'"))

    def wait_for(self, what, probe, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        last = None
        while True:
            try:
                last = probe()
            except Exception as error:  # an element being rebuilt while it is read
                last = error
            if last and not isinstance(last, Exception):
                return last
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}; last seen: {last!r}")
            time.sleep(0.02)

    def console_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
