"""A desktop session to drive the program in, as the accessibility tests and the
benchmark start it inside xvfb-run and dbus-run-session: a private home, the
accessibility bus, a window manager (configured as the C++ driver in driver/ configures
it), Orca with its log of what it says, the clock's window and keys, and polling with
a deadline instead of sleeps."""

import atexit
import json
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

on_failure = []


def report_failure():
    for report in on_failure:
        report()


def fail(message):
    """A failure after which the test cannot go on."""
    report_failure()
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def require(*tools):
    """A missing tool fails the test; it is never skipped."""
    for tool in tools:
        if not (os.path.isabs(tool) and os.access(tool, os.X_OK)) and not shutil.which(tool):
            fail("missing tool %s (see the packages in the README)" % tool)


def wait_for(what, probe, seconds=15.0):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


class Processes:
    """Processes started by the test, ended in reverse order, each by its own id."""

    def __init__(self):
        self.started = []

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, **kwargs)
        self.started.append(process)
        return process

    def stop(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def start_accessibility_bus(processes):
    """The accessibility bus, enabled as a desktop with assistive technology has it."""
    launcher = "/usr/libexec/at-spi-bus-launcher"
    require(launcher, "dbus-send")
    processes.start([launcher, "--launch-immediately"])

    # Asked before the launcher owns its name, the bus would start a second one.
    def launched():
        return "true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True, text=True).stdout
    wait_for("the accessibility bus launcher", launched)

    def enabled():
        return subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
             "variant:boolean:true"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    wait_for("the accessibility bus", enabled)


def private_home():
    """A fresh home, so no user's settings play a part."""
    home = tempfile.mkdtemp(prefix="kestaluhr-a11y-")
    atexit.register(shutil.rmtree, home, ignore_errors=True)
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                      XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                      XDG_RUNTIME_DIR=runtime)
    return home


# The window manager's configuration, which the C++ driver reads too.
OPENBOX_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "driver", "openbox.xml")


def start_window_manager(processes):
    """openbox, as a desktop has a window manager: it gives the focus back to the clock
    when the error box closes."""
    require("openbox", "xprop")
    subprocess.run(["xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK"], check=False)
    processes.start(["openbox", "--config-file", OPENBOX_CONFIG, "--sm-disable"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the window manager", lambda: "#" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout)


# Orca's settings for the tests: no speech server. Orca logs each utterance before it
# hands it to a server, so the log holds what a user hears without one. With a server
# (speech-dispatcher, which Orca depends on, and a voice such as espeak-ng, which it
# recommends) Orca waits on it while it speaks and answers the toolkit's key events
# too late, so the same journey would pass or fail by what the machine has installed.
ORCA_SETTINGS = {
    "general": {"speechServerFactory": None, "speechServerInfo": None},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}


class Orca:
    """Orca with a private configuration of its own, without a speech server whatever
    the machine has installed, and its debug log, which holds what it says (SPEECH
    OUTPUT lines). Braille and its own windows are off."""

    def __init__(self, processes, home):
        require("orca")
        self.lock = threading.Lock()
        self.chunks = []
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump(ORCA_SETTINGS, settings)
        # Orca writes its debug log through a buffer that only a terminal makes flush
        # each line, so the log goes to a pseudo-terminal that is read as it comes.
        master, terminal = pty.openpty()
        threading.Thread(target=self._read, args=(master,), daemon=True).start()
        processes.start(["orca", "--disable", "braille", "--disable", "main-window", "--disable", "splash-window",
                         "--user-prefs", prefs, "--debug-file", "/dev/stdout"],
                        stdout=terminal, stderr=subprocess.DEVNULL)
        on_failure.append(self.show_log_tail)
        wait_for("Orca to start", lambda: "ORCA: Starting registry" in self.log(), 120)
        if "SPEECH: Not available" not in self.log():
            fail("Orca took up a speech server despite its settings")

    def _read(self, master):
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.chunks.append(chunk.decode("utf-8", "replace").replace("\r\n", "\n"))

    def log(self):
        with self.lock:
            return "".join(self.chunks)

    def mark(self):
        """A point in the log to look for speech from."""
        return len(self.log())

    def spoken(self, since=0):
        """What Orca said since the mark, one utterance each."""
        return re.findall(r"^.*SPEECH OUTPUT: '(.*?)'\s*(?:[\[{].*)?$", self.log()[since:], re.MULTILINE)

    def wait_heard(self, what, since, *utterances, seconds=60):
        """Waits until Orca has said each utterance (in this order) since the mark;
        returns all it said."""
        def heard():
            said = self.spoken(since)
            rest = iter(said)
            return said if all(any(u == s for s in rest) for u in utterances) else None
        return wait_for("Orca to say %s (%s)" % (list(utterances), what), heard, seconds)

    def alt(self, letter):
        """Alt+letter as a user types it: Qt holds each key until Orca has seen it, so
        the letter follows once Orca has heard Alt go down."""
        mark = self.mark()
        subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
        self.wait_heard("Alt", mark, "left alt ")
        subprocess.run(["xdotool", "key", letter], check=True)
        subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)

    def show_log_tail(self):
        lines = self.log().splitlines()
        print("Orca said: %s" % self.spoken()[-40:])
        print("Orca's log ends:\n" + "\n".join(lines[-15:]))


def clock_window(program=None):
    """The id of the clock's window, once it shows: the toolkit names a window's class
    after the program's file (by default the one the tests run, KESTALUHR_PROGRAM)."""
    window_class = "^%s$" % os.path.basename(program or os.environ["KESTALUHR_PROGRAM"])
    return wait_for("the clock's window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--class", window_class],
        capture_output=True, text=True).stdout.split(), 20)[0]


def focus_clock(program=None):
    """Gives the clock's window the keyboard, as a click on it would; returns its id."""
    window = clock_window(program)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return window
