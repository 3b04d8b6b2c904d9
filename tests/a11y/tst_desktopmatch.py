"""The running window is matched to its desktop entry: on X11 the window class is
the entry's StartupWMClass and the icon name is the application title; on
Wayland (a headless weston) the app id is the entry's id. The entry itself
passes desktop-file-validate."""

import os
import re
import subprocess

from a11ysession import PROGRAM, Expectations
from desktopsession import Processes, clock_window, fail, private_home, require, wait_for

require("xdotool", "xprop", "weston", "desktop-file-validate")
ENTRY_ID = os.environ["KESTALUHR_DESKTOP_ID"]
entry_path = os.environ["KESTALUHR_DESKTOP_ENTRY"]
checks = Expectations()
expect = checks.expect


def application_title(program):
    # The program file's name without its folder, cut at its first ".", every
    # letter after the first in lower case.
    name = os.path.basename(program).split(".")[0]
    return name[:1] + name[1:].lower()


validation = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
expect("desktop-file-validate", (validation.returncode, validation.stdout + validation.stderr), (0, ""))
with open(entry_path, encoding="utf-8") as f:
    wm_class = re.search(r"^StartupWMClass=(.*)$", f.read(), re.MULTILINE)
if not wm_class:
    fail("the desktop entry has no StartupWMClass")

home = private_home()
processes = Processes()
try:
    clock = processes.start([PROGRAM])
    window = clock_window()
    props = subprocess.run(["xprop", "-id", window, "WM_CLASS", "_NET_WM_ICON_NAME"],
                           capture_output=True, text=True, check=True).stdout
    print(props, end="")
    classes = re.search(r'^WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"$', props, re.MULTILINE)
    if not classes:
        fail("no WM_CLASS")
    expect("the window class", classes.group(2), wm_class.group(1))
    icon_name = re.search(r'^_NET_WM_ICON_NAME\(UTF8_STRING\) = "([^"]*)"$', props, re.MULTILINE)
    expect("the icon name", icon_name and icon_name.group(1), application_title(PROGRAM))
    clock.terminate()
    clock.wait(5)

    # Wayland: the app id the program asks for, from its own protocol log.
    socket = "kestaluhr-%d" % os.getpid()
    processes.start(["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + socket,
                     "--idle-time=0"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("weston", lambda: os.path.exists(os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)))
    protocol_log = os.path.join(home, "wayland.log")
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket, WAYLAND_DEBUG="1")
    environment.pop("DISPLAY", None)
    with open(protocol_log, "w") as stderr:
        wayland_clock = processes.start([PROGRAM], env=environment, stderr=stderr)

    def app_id():
        with open(protocol_log, errors="replace") as f:
            found = re.search(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', f.read())
        return found and found.group(1)
    expect("the Wayland app id", wait_for("the app id", app_id), ENTRY_ID)
    wait_for("the window to be configured", lambda: "xdg_surface" in open(protocol_log, errors="replace").read()
             and "ack_configure" in open(protocol_log, errors="replace").read())
    if wayland_clock.poll() is not None:
        fail("the program ended on Wayland with exit code %s" % wayland_clock.returncode)
    wayland_clock.terminate()
    wayland_clock.wait(5)
    with open(protocol_log, errors="replace") as f:
        warnings = [line for line in f.read().splitlines() if line and not line.startswith("[")]
    if warnings:
        fail("the program wrote on Wayland: %s" % warnings)
finally:
    processes.stop()
checks.finish()
