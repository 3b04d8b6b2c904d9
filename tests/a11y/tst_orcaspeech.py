"""The clock under the Orca screen reader (speech and braille off, its debug log
on), typed into and pressed by real keys: after "Zeit anzeigen" the log shows Orca
saying the message line and the time now shown; the live clock keeps Orca
silent and its focus off the hidden button.

The menu commands are chosen through their AT-SPI action: with Orca listening,
Qt 6.4 holds every key until Orca has seen it, and its menu bar then takes an
Alt+letter sent by xdotool for a bare Alt (the menu bar opens, the letter is lost)."""

import os
import pty
import re
import subprocess
import threading
import time

from a11ysession import (PROGRAM, Processes, fail, find, find_application, on_failure, press, private_home, require,
                         start_accessibility_bus, wait_for)

require("orca", "xdotool")
home = private_home()
processes = Processes()

# Orca writes its debug log through a buffer that only a terminal makes flush each
# line, so the log goes to a pseudo-terminal that this test reads as it comes.
orca_log = []
log_lock = threading.Lock()


def read_log(master):
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            return
        if not chunk:
            return
        with log_lock:
            orca_log.append(chunk.decode("utf-8", "replace").replace("\r\n", "\n"))


def log():
    with log_lock:
        return "".join(orca_log)


def spoken(since=0):
    return re.findall(r"SPEECH OUTPUT: '([^']*)'", log()[since:])


def show_log_tail():
    lines = log().splitlines()
    print("".join(l + "\n" for l in lines if "SPEECH OUTPUT" in l or "Changing locusOfFocus" in l)[-3000:])
    print("Orca's log ends:\n" + "\n".join(lines[-15:]))


on_failure.append(show_log_tail)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)


os.mkdir(os.path.join(home, "orca"))
try:
    start_accessibility_bus(processes)
    master, terminal = pty.openpty()
    threading.Thread(target=read_log, args=(master,), daemon=True).start()
    processes.start(["orca", "--disable", "speech", "--disable", "braille", "--disable", "main-window",
                     "--disable", "splash-window", "--user-prefs", os.path.join(home, "orca"),
                     "--debug-file", "/dev/stdout"],
                    stdout=terminal, stderr=subprocess.DEVNULL)
    wait_for("Orca to start", lambda: "ORCA: Starting registry" in log(), 60)
    clock = processes.start([PROGRAM])
    window = wait_for("the clock's window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Kestaler Uhr$"], capture_output=True, text=True).stdout.split(), 20)[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    wait_for("Orca to announce the window", lambda: "Kestaler Uhr frame." in spoken(), 20)

    application = find_application("pKestaluhr", clock)
    press(find(application, "menu item", "Beispiele eingeben"))
    key("Tab")
    wait_for("the focus in the hour entry", lambda: "locusOfFocus: [text | Stunde]" in log())
    key("3", "0", "Tab")
    wait_for("the focus in the minute entry", lambda: "locusOfFocus: [text | Minute]" in log())
    key("1", "5", "Tab")
    wait_for("the focus on the button", lambda: "locusOfFocus: [push button | Zeit anzeigen]" in log())
    before = len(log())
    key("space")
    said = wait_for("Orca to speak the result",
                    lambda: [s for s in spoken(before) if "Die Stundenzahl ist falsch" in s])
    print("after the button Orca said:", said)
    if not any("20:15 Uhr" in s for s in said):
        fail("the time shown was not spoken with the message: %s" % said)

    # The live clock: ticks change the lamps and the face, and Orca says nothing.
    before = len(log())
    press(find(application, "menu item", "aktuelle Zeit"))
    wait_for("Orca to follow the focus to the window", lambda: "Kestaler Uhr frame." in spoken(before))
    changes = re.findall(r"Changing locusOfFocus from .* to \[([^]]*)\]", log()[before:])
    if changes[-1:] != ["frame | Kestaler Uhr"] or "push button | Zeit anzeigen" in changes:
        fail("Orca's focus went %s after the input row was hidden" % changes)
    # The first tick renames every lamp that changed since the example; then one
    # lamp a second, the seconds lamp, unless a minute begins.
    time.sleep(1.5)
    start = len(log())
    time.sleep(3.0)
    quiet = log()[start:]
    names = re.findall(r"EVENT MANAGER: object:property-change:accessible-name for \[(\w+) \| ([^]]*)\]", quiet)
    print("in 3 s of live clock Orca saw the name events %s and said %s" % (names, spoken(start)))
    if spoken(start):
        fail("the live clock made Orca speak: %s" % spoken(start))
    if not 2 <= len(names) <= 4 and not any(role == "panel" for role, _ in names):
        fail("not one name event a second from the live clock: %s" % names)
    clock.terminate()
    clock.wait(5)
finally:
    processes.stop()
print("PASS")
