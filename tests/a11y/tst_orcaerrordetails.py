"""A message too long for the error box, under the Orca screen reader, by keyboard
alone: the box shows it shortened and offers its details; Space on their button is
heard as its caption turns to hiding them; Tab reaches the details once shown, Orca
reads them line by line as Down moves the caret (the long entry broken where a line
ends, each word after it whole), and Ctrl+A, Ctrl+C copy the whole
message. Each step asserts what the user hears, from Orca's own log.

The program shows such a message itself: an hour entry of a hundred digits without a
blank is no number, and a word that long does not fit into the box's line."""

import subprocess

from a11ysession import PROGRAM, Expectations
from desktopsession import (Orca, Processes, focus_clock, private_home, require, start_accessibility_bus,
                            start_window_manager, wait_for)

require("xdotool")
home = private_home()
processes = Processes()
checks = Expectations()

ENTRY = "1234567890" * 10
MESSAGE = "'%s' ist kein gültiger Integerwert." % ENTRY


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def clipboard_text():
    """What the desktop's clipboard holds, asked as another program asks for it
    (through GTK, which Orca itself needs)."""
    import gi
    gi.require_version("Gdk", "3.0")
    gi.require_version("Gtk", "3.0")
    from gi.repository import Gdk, Gtk
    return Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text()


try:
    start_accessibility_bus(processes)
    start_window_manager(processes)
    orca = Orca(processes, home)

    def step(what, action, *heard):
        """Does the action and waits until the user has heard each utterance; returns
        all that was said."""
        mark = orca.mark()
        action()
        return orca.wait_heard(what, mark, *heard)

    def heard_after(what, mark, utterance):
        """Waits until Orca has said something after the utterance since the mark,
        and returns that."""
        def following():
            said = orca.spoken(mark)
            return said[said.index(utterance) + 1] if utterance in said[:-1] else None
        return wait_for("Orca to say what follows %r (%s)" % (utterance, what), following, 30)

    def read_line(key):
        mark = orca.mark()
        keys(key)
        return wait_for("Orca to read a line after %s" % key, lambda: orca.spoken(mark), 30)[0]

    mark = orca.mark()
    clock = processes.start([PROGRAM])
    focus_clock()
    orca.wait_heard("the window and its face at start", mark, "Kestaler Uhr frame.", "0:00 Uhr panel.")
    step("Alt+B lands in the hour entry", lambda: orca.alt("b"), "Stunde text.")
    subprocess.run(["xdotool", "type", "--delay", "20", ENTRY], check=True)

    # The message labels the OK button: heard once, with the button, as the box opens.
    OK = " OK push button."
    opened = orca.mark()
    keys("Tab", "Tab", "Return")
    said = wait_for("Orca to say the box and its OK button (the long entry and the button)", lambda: [
        s for s in orca.spoken(opened)[orca.spoken(opened).index("alert pkestaluhr.") + 1:]
        if s.endswith(OK)] if "alert pkestaluhr." in orca.spoken(opened) else None, 60)
    shown = [s[:-len(OK)] for s in said if s.endswith(" ist kein gültiger Integerwert." + OK)]
    checks.check("the box said the message shortened in the middle: %s" % shown,
                 len(shown) >= 1 and shown[0].startswith("'1234567890") and "…" in shown[0])

    step("Tab reaches the details button", lambda: keys("Tab"), "Details einblenden... push button.")
    checks.check("the box opened and said its message more than once: %s" % orca.spoken(opened),
                 sum(s.count("ist kein gültiger Integerwert") for s in orca.spoken(opened)) == 1)
    step("Space shows the details, heard as the caption turns", lambda: keys("space"), "Details ausblenden...")
    # Orca names the stop, then reads the line the caret is on, as a sentence.
    mark = orca.mark()
    keys("Tab")
    lines = [heard_after("Tab reaches the details", mark, "Details read only text.")]
    checks.check("the first line heard %r starts the message" % lines[0], MESSAGE.startswith(lines[0].rstrip(".")))
    lines[0] = lines[0].rstrip(".")
    # A line that ends at a word boundary is heard without the blank after it.
    def unbroken(text):
        return text.replace(" ", "")
    while len(unbroken("".join(lines))) < len(unbroken(MESSAGE)) and len(lines) < 10:
        lines.append(read_line("Down"))
    checks.expect("the lines heard one by one", unbroken("".join(lines)), unbroken(MESSAGE))
    # The entry is broken where a line ends; the words after it are each heard whole.
    heard_words = " ".join(lines).split()
    checks.check("the words heard %s break none of the sentence's" % heard_words,
                 all(word in heard_words for word in "ist kein gültiger Integerwert.".split()))
    checks.check("the message came in more than one line: %s" % lines, len(lines) > 1)
    checks.expect("Up back to the line before", read_line("Up"), lines[-2])

    step("Ctrl+A selects the details", lambda: keys("ctrl+a"), "entire document selected")
    step("Ctrl+C copies them", lambda: keys("ctrl+c"), "Copied selection to clipboard.")
    checks.expect("the clipboard", clipboard_text(), MESSAGE)
    step("Tab goes on to OK", lambda: keys("Tab"), (shown or [""])[0] + OK)
    step("Return closes the box", lambda: keys("Return"), "Zeit anzeigen push button.")

    checks.check("the program ended while its box was open", clock.poll() is None)
finally:
    processes.stop()
checks.finish()
