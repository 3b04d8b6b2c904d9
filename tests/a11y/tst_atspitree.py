"""The clock as a screen reader sees it over AT-SPI, driven through AT-SPI alone:
the tree (names, roles, reading order, actions, descriptions), the menu commands,
the entries by their text interface, the button and the four steppers by their
Press action, the lamps and the face's name after each step, and the error box,
behind which no Press reaches the window. No mouse, no keys."""

import time

import pyatspi

from a11ysession import PROGRAM, Expectations, actions, find, find_application, press
from desktopsession import Processes, fail, private_home, start_accessibility_bus, wait_for

checks = Expectations()
expect = checks.expect


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def lamp_names(hours5, hours1, minutes5, minutes1, seconds_lit):
    def row(name, count, lit, quarters=False):
        names = []
        for i in range(1, count + 1):
            state = "aus"
            if i <= lit:
                state = "leuchtet rot" if quarters and i % 3 == 0 else "leuchtet gelb"
            names.append("%s %d, %s" % (name, i, state))
        return names
    return (["Sekundenlampe, " + ("leuchtet gelb" if seconds_lit else "aus")]
            + row("Fünf-Stunden-Lampe", 4, hours5) + row("Ein-Stunden-Lampe", 4, hours1)
            + row("Fünf-Minuten-Lampe", 11, minutes5, quarters=True) + row("Ein-Minuten-Lampe", 4, minutes1))


def alerts(application):
    return pyatspi.findAllDescendants(
        application, lambda o: o.getRoleName() == "alert" and o.getState().contains(pyatspi.STATE_SHOWING))


private_home()
processes = Processes()
try:
    start_accessibility_bus(processes)
    clock = processes.start([PROGRAM])
    application = find_application("pKestaluhr", clock)
    frame = wait_for("the window", lambda: find(application, "frame", "Kestaler Uhr"))
    # The face names the time; the window, heard before it as it becomes active, does not.
    expect("the window's description", frame.description, "")

    # No filler between the window and the face; the input row in one tool bar, named by
    # the message line and the time.
    top = children(frame)
    expect("the window's children", [(c.getRoleName(), c.name) for c in top],
           [("menu bar", ""), ("panel", "0:00 Uhr"), ("tool bar", "0:00 Uhr"), ("notification", "")])
    menu_bar, face, row, _ = top
    expect("the menu", [(c.name, actions(c)) for c in children(menu_bar)],
           [(name, ["Press"]) for name in ("aktuelle Zeit", "Beispiele eingeben", "Simulation", "Programm beenden")])
    lamps = children(face)
    expect("the lamps' roles", {lamp.getRoleName() for lamp in lamps}, {"image"})
    expect("the lamps in reading order", [lamp.name for lamp in lamps], lamp_names(0, 0, 0, 0, False))
    expect("a lamp's parent", lamps[5].parent.name, "0:00 Uhr")
    expect("a lamp's index", lamps[5].getIndexInParent(), 5)
    # The steppers are disabled while hidden, and a disabled button offers nothing to press.
    expect("the input row", [(c.getRoleName(), c.name, actions(c)) for c in children(row)], [
        ("push button", "Stunde eins mehr", []),
        ("push button", "Stunde eins weniger", []),
        ("text", "Stunde", ["SetFocus"]),
        ("label", " : ", []),
        ("text", "Minute", ["SetFocus"]),
        ("label", " Uhr ", []),
        ("push button", "Minute eins mehr", []),
        ("push button", "Minute eins weniger", []),
        ("push button", "Zeit anzeigen", ["Press", "SetFocus"]),
        ("label", "", []),
    ])
    steppers = {c.name: c for c in children(row) if c.getRoleName() == "push button"}
    hours, minutes = [c for c in children(row) if c.getRoleName() == "text"]

    def showing(accessible):
        return accessible.getState().contains(pyatspi.STATE_SHOWING)

    def face_reads(name):
        wait_for("the face to read %s" % name, lambda: face.name == name)

    def spoken(text):
        """Each result is a notification of its own, the window's latest."""
        wait_for("the notification to say %r" % text, lambda: frame.getChildAtIndex(3).name == text)

    # Shown, the steppers are enabled and each offers its Press; the first step starts from 0.
    press(find(application, "menu item", "Beispiele eingeben"))
    wait_for("the input row", lambda: showing(hours))
    expect("the steppers' actions in the example mode",
           [actions(steppers[name]) for name in ("Stunde eins mehr", "Stunde eins weniger",
                                                 "Minute eins mehr", "Minute eins weniger")], [["Press"]] * 4)
    wait_for("the row to be named by the prompt", lambda: row.name == "Bitte die Stunden und Minuten angeben, 0:00 Uhr")
    expect("the hour entry's description", hours.description, "")
    press(steppers["Stunde eins mehr"])
    face_reads("1:00 Uhr")
    spoken("1:00 Uhr")  # a step says its time, not the prompt still on the line

    hours.queryEditableText().setTextContents("13")
    minutes.queryEditableText().setTextContents("17")
    press(steppers["Zeit anzeigen"])
    face_reads("13:17 Uhr")
    expect("the lamps at 13:17", [lamp.name for lamp in lamps], lamp_names(2, 3, 3, 2, True))
    expect("the window's description", frame.description, "")
    spoken("13:17 Uhr")

    for stepper, shown, entry, text in [("Stunde eins mehr", "14:17 Uhr", hours, "14"),
                                        ("Stunde eins weniger", "13:17 Uhr", hours, "13"),
                                        ("Minute eins mehr", "13:18 Uhr", minutes, "18"),
                                        ("Minute eins weniger", "13:17 Uhr", minutes, "17")]:
        press(steppers[stepper])
        face_reads(shown)
        expect("the entry after " + stepper, entry.queryText().getText(0, -1), text)
        spoken(shown)
        checks.check(stepper + " took the focus", not steppers[stepper].getState().contains(pyatspi.STATE_FOCUSED))

    hours.queryEditableText().setTextContents("30")
    minutes.queryEditableText().setTextContents("15")
    press(steppers["Zeit anzeigen"])
    face_reads("20:15 Uhr")
    spoken("Die Stundenzahl ist falsch, 20:15 Uhr")
    wait_for("the row to be named by the complaint", lambda: row.name == "Die Stundenzahl ist falsch, 20:15 Uhr")

    # A text that is no number: the error box. Behind it no Press reaches the window:
    # no step, no second box, no command; then its OK closes it.
    hours.queryEditableText().setTextContents("abc")
    press(steppers["Zeit anzeigen"])
    alert = wait_for("the error box", lambda: (alerts(application) or [None])[0])
    expect("the error box's title", alert.name, "pkestaluhr")
    for stepper in ("Stunde eins mehr", "Minute eins weniger", "Zeit anzeigen"):
        press(steppers[stepper])
    press(find(application, "menu item", "Programm beenden"))
    time.sleep(1.0)  # a Press clicks at the program's next turn; nothing may come of any of them
    expect("the boxes open after a Press behind the box", len(alerts(application)), 1)
    expect("the face after a Press behind the box", face.name, "20:15 Uhr")
    expect("the program after a Press behind the box", clock.poll(), None)
    press(wait_for("the box's OK button", lambda: find(alert, "push button", "OK")))
    wait_for("the error box to close", lambda: not alerts(application))

    press(find(application, "menu item", "Programm beenden"))
    try:
        expect("the exit code", clock.wait(10), 0)
    except Exception:
        fail("the program did not end")
finally:
    processes.stop()
checks.finish()
