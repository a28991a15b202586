"""What the scripts that run the built program from outside share: a private X server, a private
D-Bus session with its AT-SPI bus, the command-line tools that talk to the X server, the
window's pixels, and waiting.

Everything started here is stopped again by process id (Children.stop_all), also when a check
fails or the script is killed. The end-to-end tests and bench/startup_profile.py import it.
"""

import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import subprocess
import time
from pathlib import Path

# The exit status ctest reads as "skipped". The test command (scripts/test.sh) installs every tool
# these scripts need and sets VARNEL_REQUIRE_ALL_TESTS=1: there a test that cannot start fails.
REQUIRED = os.environ.get("VARNEL_REQUIRE_ALL_TESTS") == "1"
SKIP = 1 if REQUIRED else 77
NBSP = "\u00a0"  # the Slovak locale's group separator


class Skip(Exception):
    """Installed, but it could not start on this machine: a skip, or a failure where every test
    is required (SKIP)."""


class Failure(Exception):
    pass


def plain(text):
    """The Slovak locale groups digits with a no-break space; checks are written with spaces."""
    return text.replace(NBSP, " ") if isinstance(text, str) else text


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it returns something other than None; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value is not None:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def stop(process):
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=3)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Children:
    """The processes a script started, stopped by process id in reverse order."""

    def __init__(self):
        self.processes = []
        self.pids = []  # daemons that left their starter behind

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, **kwargs)
        self.processes.append(process)
        return process

    def stop_all(self):
        for pid in reversed(self.pids):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            stop(process)
        self.processes.clear()
        self.pids.clear()


def start_xvfb(children, screen, log=None, timeout=15.0, required=False):
    """Starts Xvfb on a display it picks itself; returns the display name. Its output goes to
    the file log. A missing Xvfb is a skip, or a failure where required."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        if required:
            raise Failure("Xvfb is not installed (scripts/install-deps.sh installs it)")
        raise Skip("Xvfb is not installed")
    read_end, write_end = os.pipe()
    try:
        with open(log or os.devnull, "wb") as out:
            process = children.start(
                [xvfb, "-displayfd", str(write_end), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,),
                stdin=subprocess.DEVNULL,
                stdout=out,
                stderr=subprocess.STDOUT,
            )
        os.close(write_end)
        write_end = None
        answer = b""
        deadline = time.monotonic() + timeout
        while not answer.endswith(b"\n") and process.poll() is None:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                break
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            answer += chunk
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)
    if not answer.strip().isdigit():
        said = Path(log).read_text(errors="replace")[-1000:] if log else ""
        raise Skip(f"Xvfb could not start: {said}")
    return ":" + answer.strip().decode()


def start_buses(children, env, timeout):
    """A private D-Bus session and the AT-SPI bus on it; adds their addresses to env."""
    launch = shutil.which("dbus-launch")
    launcher = Path("/usr/libexec/at-spi-bus-launcher")
    if not launch or not launcher.exists():
        raise Failure("dbus-launch or at-spi-bus-launcher is not installed "
                      "(scripts/install-deps.sh installs them)")
    result = subprocess.run([launch, "--sh-syntax"], env=env, capture_output=True, text=True,
                            timeout=timeout, check=False)
    found = dict(re.findall(r"^(DBUS_SESSION_BUS_\w+)='?([^';\n]*)'?;", result.stdout, re.M))
    if result.returncode != 0 or "DBUS_SESSION_BUS_ADDRESS" not in found:
        raise Skip(f"no D-Bus session could start: {result.stderr.strip()}")
    children.pids.append(int(found["DBUS_SESSION_BUS_PID"]))
    env["DBUS_SESSION_BUS_ADDRESS"] = found["DBUS_SESSION_BUS_ADDRESS"]
    children.start([str(launcher), "--launch-immediately"], env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    from gi.repository import Gio, GLib

    bus = Gio.DBusConnection.new_for_address_sync(
        env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    deadline = time.monotonic() + timeout
    while True:
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 2000, None)
            return
        except GLib.Error as error:
            if time.monotonic() > deadline:
                raise Skip(f"the AT-SPI bus did not start: {error.message}") from None
            time.sleep(0.1)


def program_environment(env, **extra):
    """Only what a user's session would give the program: no test platform, the Slovak locale,
    and extra."""
    result = {
        k: v
        for k, v in env.items()
        if not k.startswith(("QT_", "LC_")) and k not in ("LANG", "LANGUAGE")
    }
    result.update(QT_QPA_PLATFORM="xcb", LANG="sk_SK.UTF-8", LC_ALL="sk_SK.UTF-8", **extra)
    return result


PPM_FIELD = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)")  # a header field after any comments


class Image:
    """A binary PPM as ImageMagick writes it (P6, 8 bits per sample)."""

    def __init__(self, path):
        data = Path(path).read_bytes()
        fields = []
        pos = 0
        while len(fields) < 4:
            match = PPM_FIELD.match(data, pos)
            if not match:
                raise Failure(f"{path}: not a PPM picture")
            fields.append(match.group(2))
            pos = match.end()
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"{path}: expected an 8-bit P6 picture, got {fields[0]!r} {fields[3]!r}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1 : pos + 1 + 3 * self.width * self.height]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])

    def rect_pixels(self, rect):
        left, top, width, height = rect
        for y in range(top, top + height):
            for x in range(left, left + width):
                yield self.at(x, y)


def colour_share(image, rect):
    """The share of pixels in rect whose red, green and blue differ."""
    pixels = list(image.rect_pixels(rect))
    return sum(1 for r, g, b in pixels if not r == g == b) / len(pixels)


def text_pixels(image, rect, colour):
    """Pixels in rect that are strongly blue (Sk texts) or red (EUR texts)."""
    strong = {
        "blue": lambda r, g, b: b > r + 100 and b > g + 100,
        "red": lambda r, g, b: r > g + 100 and r > b + 100,
    }[colour]
    return sum(1 for r, g, b in image.rect_pixels(rect) if strong(r, g, b))


class Desktop:
    """The private X server and the command-line tools that talk to it: xdotool for keys,
    clicks and windows, xclip for the clipboard shared with other programs, ImageMagick's
    import for a window's pixels."""

    def __init__(self, children, display, scratch, timeout=10):
        self.children = children
        self.scratch = scratch
        self.timeout = timeout
        # Nothing of the caller's own display or bus session.
        self.env = {
            k: v
            for k, v in os.environ.items()
            if k not in ("XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                         "AT_SPI_BUS_ADDRESS")
        }
        self.env["DISPLAY"] = display

    def run(self, *args, check=True, timeout=None):
        timeout = timeout or self.timeout
        try:
            result = subprocess.run(
                args, env=self.env, capture_output=True, timeout=timeout, check=False
            )
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {timeout} s") from None
        if check and result.returncode != 0:
            error = result.stderr.decode(errors="replace")
            raise Failure(f"{' '.join(args)} failed ({result.returncode}): {error}")
        return result

    def xdo(self, *args):
        return self.run("xdotool", *args).stdout.decode()

    def visible_windows(self, pattern):
        result = self.run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False)
        return [int(w) for w in result.stdout.split()]

    def window_name(self, window):
        return self.run("xdotool", "getwindowname", str(window)).stdout.decode().rstrip("\n")

    def geometry(self, window):
        info = self.run("xwininfo", "-id", str(window)).stdout.decode()

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))

        return (
            field("Absolute upper-left X"),
            field("Absolute upper-left Y"),
            field("Width"),
            field("Height"),
        )

    def clipboard(self):
        result = self.run(
            "xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING", check=False, timeout=5
        )
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def set_clipboard(self, text):
        # xclip serves the text from the foreground until another program takes the clipboard.
        server = self.children.start(
            ["xclip", "-i", "-selection", "clipboard", "-quiet"],
            env=self.env,
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        server.stdin.write(text.encode("utf-8"))
        server.stdin.close()
        wait_for(
            f"the clipboard to hold {text!r}", lambda: True if self.clipboard() == text else None
        )

    def grab(self, window, name):
        path = self.scratch / f"{name}.ppm"
        self.run("import", "-silent", "-window", str(window), "-depth", "8", str(path))
        return Image(path)

    def settled_grab(self, window, name):
        """A grab of the window once two grabs in a row agree, so painting has caught up."""
        previous = self.grab(window, name)
        for _ in range(50):
            time.sleep(0.1)
            current = self.grab(window, name)
            if current.pixels == previous.pixels:
                return current
            previous = current
        raise Failure("the window kept changing for 5 s")

    def close(self, window):
        """Asks the window to close, as a window manager does for the user's close button."""
        send_delete_window(self.env["DISPLAY"], window)


def send_delete_window(display, window):
    """Sends the WM_DELETE_WINDOW client message. xdotool's windowclose destroys the window
    instead, which leaves the program running without it."""
    library = ctypes.util.find_library("X11") or "libX11.so.6"
    try:
        x11 = ctypes.CDLL(library)
    except OSError as error:
        raise Failure(f"cannot load libX11 to close the window: {error}") from None

    class ClientMessage(ctypes.Structure):
        _fields_ = [
            ("type", ctypes.c_int),
            ("serial", ctypes.c_ulong),
            ("send_event", ctypes.c_int),
            ("display", ctypes.c_void_p),
            ("window", ctypes.c_ulong),
            ("message_type", ctypes.c_ulong),
            ("format", ctypes.c_int),
            ("data", ctypes.c_long * 5),
        ]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_long,
        ctypes.POINTER(XEvent),
    ]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise Failure(f"cannot open display {display} to close the window")
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event)):
            raise Failure("XSendEvent refused the close message")
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)


class HungClipboardOwner:
    """A program that takes the clipboard and then hangs: it holds the selection but never
    reads the requests for it, so nobody asking for its contents gets an answer. Closing it
    gives the clipboard up, as the X server does for a program that ends."""

    def __init__(self, display):
        library = ctypes.util.find_library("X11") or "libX11.so.6"
        try:
            self.x11 = x11 = ctypes.CDLL(library)
        except OSError as error:
            raise Failure(f"cannot load libX11 for a clipboard owner: {error}") from None
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XCreateSimpleWindow.restype = ctypes.c_ulong
        x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 \
            + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                           ctypes.c_ulong]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise Failure(f"cannot open display {display} for a clipboard owner")
        self.clipboard = x11.XInternAtom(self.connection, b"CLIPBOARD", 0)
        self.window = x11.XCreateSimpleWindow(
            self.connection, x11.XDefaultRootWindow(self.connection), 0, 0, 1, 1, 0, 0, 0)
        x11.XSetSelectionOwner(self.connection, self.clipboard, self.window, 0)  # CurrentTime
        x11.XFlush(self.connection)
        if not self.owns():
            self.close()
            raise Failure("the hung clipboard owner could not take the clipboard")

    def owns(self):
        """Whether it still holds the clipboard; the X server answers, not the owner."""
        return self.x11.XGetSelectionOwner(self.connection, self.clipboard) == self.window

    def close(self):
        if self.connection:
            self.x11.XCloseDisplay(self.connection)
            self.connection = None
