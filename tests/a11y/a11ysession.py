"""What the accessibility tests share: the accessibility bus of the session the
test runs in (dbus-run-session, inside xvfb-run), the program under test, and
polling with a deadline instead of sleeps."""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAM = os.environ.get("KESTALUHR_PROGRAM") or sys.argv[1]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def require(*tools):
    """A missing tool fails the test; it is never skipped."""
    for tool in tools:
        if not (os.path.isabs(tool) and os.access(tool, os.X_OK)) and not shutil.which(tool):
            fail("missing tool %s (see the packages in the README)" % tool)


on_failure = []


def wait_for(what, probe, seconds=15.0):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            for report in on_failure:
                report()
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


def find_application(name, process, seconds=20.0):
    import pyatspi

    def found():
        if process.poll() is not None:
            fail("the program ended before it showed up, with exit code %s" % process.returncode)
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        return None
    return wait_for("the application %s on the accessibility bus" % name, found, seconds)


def find(root, role, name):
    """The first object of that role and name below root, searched in tree order."""
    import pyatspi
    return pyatspi.findDescendant(root, lambda o: o.getRoleName() == role and o.name == name)


def press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail("%s %r has no Press action" % (accessible.getRoleName(), accessible.name))
