"""The whole program by keyboard alone, under the Orca screen reader: each step
asserts what the user hears, from Orca's own log. Orca runs with a private
configuration under a window manager, as on a desktop; the test runs in a
process namespace of its own (see beside-own-orca.sh), so a screen reader the user
already runs is neither seen by this Orca nor touched by the test.

The journey: start and at once Alt+B as one quick chord; 13, Tab, 17, Tab, Enter; back
to the hour entry, Up three times; where-am-I; Up held for 3 s; 2,000 presses of a
stepper, then ten back to back; hour 30, then a step; "abc" and the error box,
where-am-I in it and a Press behind it; Alt+S and where-am-I; Alt+A and where-am-I;
Alt+B and flat review of the row shown again; each command walked to on the menu bar
from F10; Alt+A, Alt+B and Alt+S typed as quick chords, each followed by where-am-I;
ten quick rounds of them and where-am-I; Alt alone, Right, Escape; an hour entry of
100,000 characters entered by Shift+Tab; Alt+P."""

import re
import subprocess
import time

import pyatspi

from a11ysession import PROGRAM, Expectations, find, find_application, press
from desktopsession import (Orca, Processes, fail, focus_clock, private_home, require, start_accessibility_bus,
                            start_window_manager, wait_for)

require("xdotool")
home = private_home()
processes = Processes()
checks = Expectations()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)


def lone_digits(utterance):
    """What Orca says of an entry's new text, before the notification."""
    return re.fullmatch(r"\d+\.? ?", utterance) is not None


def on_face(mode, utterance):
    """Whether Orca said the face with the focus, naming the mode and a time."""
    return utterance is not None and re.fullmatch(r"%s, \d+:\d\d Uhr panel\." % mode, utterance) is not None


def face_told(mode, utterance):
    """Whether Orca said the face with the focus naming the mode and a time, or its new
    name alone: behind a burst Orca skips a control's focus event when a newer one is
    queued ("Skipping object event due to more recent event of the same type"), still
    stands on the face, and takes the face's focus for no news."""
    return on_face(mode, utterance) or re.fullmatch(r"%s, \d+:\d\d Uhr" % mode, utterance) is not None


def live_times():
    """The local time as the live clock showed it in the last seconds."""
    now = time.time()
    return {time.strftime("%-H:%M Uhr", time.localtime(now + delta)) for delta in (-30, 0)}


try:
    start_accessibility_bus(processes)
    start_window_manager(processes)
    orca = Orca(processes, home)
    alt = orca.alt

    def step(what, action, *heard, never=()):
        """Does the action and waits until the user has heard each utterance; none of
        never may be among what was said."""
        mark = orca.mark()
        action()
        said = orca.wait_heard(what, mark, *heard)
        for unwanted in never:
            checks.check("%s: heard %r in %s" % (what, unwanted, said), not any(unwanted in s for s in said))
        return said

    def chord(letter):
        """Alt+letter as one quick chord, as a fast typist types it."""
        subprocess.run(["xdotool", "key", "alt+" + letter], check=True)

    # The first command the moment the listener has heard the window, typed as one quick
    # chord: the example mode is heard as for any later Alt+B, the prompt with the row as
    # the focus enters it; Tab within the row does not repeat it. The window is heard with
    # its face, which has the focus while no control has it, and names the time once:
    # a screen reader that stood on the bare window would take the entry the chord
    # focuses silently when it is late (a loaded machine), and say nothing of it.
    mark = orca.mark()
    clock = processes.start([PROGRAM])
    focus_clock()
    said = orca.wait_heard("the window and its face at start", mark, "Kestaler Uhr frame.", "0:00 Uhr panel.")
    checks.expect("how often the window at start told the time", sum(s.count("0:00 Uhr") for s in said), 1)
    application = find_application("pKestaluhr", clock)
    window = find(application, "frame", "Kestaler Uhr")
    face = pyatspi.findDescendant(application, lambda o: o.getRoleName() == "panel")

    def focused(accessible):
        return accessible.getState().contains(pyatspi.STATE_FOCUSED)
    checks.check("at start the face lacks the focus, or the bare window has it",
                 focused(face) and not focused(window))
    step("the first quick Alt+B after start", lambda: chord("b"),
         "Bitte die Stunden und Minuten angeben, 0:00 Uhr tool bar", "Stunde text.")
    checks.check("the face kept the focus that the hour entry took", not focused(face)
                 and focused(find(application, "text", "Stunde")))
    step("typing 13, Tab", lambda: (type_text("13"), keys("Tab")), "1 ", "3 ", "Minute text.", never=["Bitte"])
    step("typing 17, Tab", lambda: (type_text("17"), keys("Tab")), "1 ", "7 ", "Zeit anzeigen push button.",
         never=["Bitte"])
    step("Enter on the button says the time shown", lambda: keys("Return"), "notification 13:17 Uhr.")

    # Back to the hour entry; Up steps as "+" does. Three steps 150 ms apart come faster
    # than a listener hears them: the first is said at once, the last where they stop,
    # and no lone digit of the entry before it.
    step("back to the hour entry", lambda: keys("shift+Tab", "shift+Tab"), "Stunde text.")
    said = step("Up three times", lambda: keys("Up", "Up", "Up"),
                "notification 14:17 Uhr.", "notification 16:17 Uhr.")
    checks.check("Up three times said a lone digit: %s" % said, not any(lone_digits(s) for s in said))
    # Where-am-I names the row by its message (none after a good click) and the time.
    step("where-am-I in the hour entry", lambda: keys("KP_Enter"), "16:17 Uhr tool bar Stunde text.", "16.")

    # Up held for 3 s at the keyboard's repeat rate: heard where the user let go, at once,
    # with nothing stale after it, and Orca drops nothing for a deluge of events.
    hours = find(application, "text", "Stunde")
    mark = orca.mark()
    subprocess.run(["xdotool", "keydown", "Up"], check=True)
    time.sleep(3.0)
    subprocess.run(["xdotool", "keyup", "Up"], check=True)
    released = time.monotonic()
    stopped = wait_for("the entry to stop", lambda: (lambda a, b: a if a == b else None)(
        hours.queryText().getText(0, -1), (time.sleep(0.1), hours.queryText().getText(0, -1))[1]))
    where = "notification %s:17 Uhr." % stopped
    wait_for("Orca to say %r after Up is let go" % where, lambda: orca.spoken(mark) and orca.spoken(mark)[-1] == where)
    heard_after = time.monotonic() - released
    checks.check("the stopped value %r heard %.2f s after Up was let go" % (where, heard_after), heard_after <= 0.5)
    time.sleep(1.5)
    said = orca.spoken(mark)
    checks.check("after Up was let go Orca said more: %s" % said, said[-1] == where)
    checks.check("Up held said a lone digit: %s" % said, not any(lone_digits(s) for s in said))
    checks.expect("Orca's deluge warnings while Up was held", orca.log()[mark:].count("deluge"), 0)
    print("Up held for 3 s stopped at %s; Orca said %d utterances, the last %.2f s after Up was let go"
          % (stopped, len(said), heard_after))

    # 2,000 presses of a stepper as fast as assistive technology sends them: Orca is not
    # buried, and speaks the value where they stopped within 5 s of the last.
    plus = find(application, "push button", "Stunde eins mehr")
    mark = orca.mark()
    started = time.monotonic()
    for _ in range(2000):
        press(plus)
    pressed = time.monotonic()
    stopped = wait_for("the entry to stop", lambda: (lambda a, b: a if a == b else None)(
        hours.queryText().getText(0, -1), (time.sleep(0.3), hours.queryText().getText(0, -1))[1]))
    where = "notification %s:17 Uhr." % stopped
    wait_for("Orca to say %r after 2,000 presses" % where,
             lambda: orca.spoken(mark) and orca.spoken(mark)[-1] == where, 30)
    silent = time.monotonic() - pressed
    checks.check("Orca spoke again %.1f s after 2,000 presses, more than 5 s" % silent, silent <= 5.0)
    print("2,000 presses took %.1f s; Orca said %r %.1f s after the last"
          % (pressed - started, where, silent))

    # Ten presses back to back, as a switch or voice tool sends them: each one steps.
    before = int(hours.queryText().getText(0, -1))
    where = "notification %d:17 Uhr." % ((before + 10) % 24)
    mark = orca.mark()
    for _ in range(10):
        press(plus)
    wait_for("Orca to say %r after ten presses back to back" % where,
             lambda: orca.spoken(mark) and orca.spoken(mark)[-1] == where)
    checks.expect("the hour entry after ten presses back to back from %d" % before,
                  hours.queryText().getText(0, -1), str((before + 10) % 24))

    # A complaint is heard when the button raised it, and not after a step.
    said = step("hour 30 and the button", lambda: (keys("ctrl+a"), type_text("30"), keys("Tab", "Tab", "Return")),
                "Minute text.", "notification Die Stundenzahl ist falsch, 20:17 Uhr.")
    # Tab into the minutes, which hold 17, selects them: heard with the entry, not before it.
    entered = said.index("Minute text.")
    tabbed = max(i for i, s in enumerate(said[:entered]) if s == "tab ")
    checks.check("Tab into the minutes said the selection before the entry: %s" % said[tabbed:entered + 2],
                 not any("selected" in s for s in said[tabbed:entered]))
    step("a step after the complaint", lambda: keys("shift+Tab", "shift+Tab", "Up"),
         "Stunde text.", "notification 0:17 Uhr.", never=["notification Die Stundenzahl"])

    # The error box is heard in full; a Press behind it does nothing and opens no box.
    # The message labels the OK button: heard once, with the button, as the box opens.
    said = step("abc and the button", lambda: (keys("ctrl+a"), type_text("abc"), keys("Tab", "Tab", "Return")),
                "alert pkestaluhr.", "'abc' ist kein gültiger Integerwert. OK push button.")
    checks.check("the box opened and said its message more than once: %s" % said,
                 sum(s.count("ist kein gültiger Integerwert") for s in said) == 1)
    step("where-am-I in the error box tells its message again", lambda: keys("KP_Enter"),
         "'abc' ist kein gültiger Integerwert. OK push button.")
    mark = orca.mark()
    press(find(application, "push button", "Stunde eins mehr"))
    press(find(application, "push button", "Zeit anzeigen"))
    press(find(application, "menu item", "Beispiele eingeben"))  # a command the box blocks says nothing
    time.sleep(1.0)  # a Press clicks at the program's next turn; nothing may follow it
    checks.expect("what a Press behind the error box made Orca say", orca.spoken(mark), [])
    hours = find(application, "text", "Stunde")
    hours.queryEditableText().setTextContents("5")  # nor does an edit of the entry behind the box
    hours.queryEditableText().insertText(0, "1", 1)
    hours.queryEditableText().deleteText(0, 1)
    checks.expect("the hour entry after a Press and edits behind the box", hours.queryText().getText(0, -1), "abc")
    step("OK closes the box; the focus is back on the button", lambda: keys("Return"),
         "Zeit anzeigen push button.", never=["alert"])

    # The simulation: the focus goes to the face, heard with the mode and its first time;
    # then silence.
    said = step("Alt+S puts the focus on the face, which names the simulation", lambda: alt("s"),
                "Simulation, 0:18 Uhr panel.", never=["Kestaler Uhr frame"])  # the last good time was 0:17
    checks.expect("how often Alt+S from the row named the simulation",
                  len([s for s in said if "Simulation, " in s]), 1)
    mark = orca.mark()
    keys("KP_Enter")
    wait_for("where-am-I in the simulation to tell the mode and the time", lambda: any(
        on_face("Simulation", s) for s in orca.spoken(mark)), 30)
    mark = orca.mark()
    time.sleep(2.0)
    checks.expect("what the running simulation made Orca say", orca.spoken(mark), [])

    # The live clock is named with its first time, once, never the simulation's last one.
    mark = orca.mark()
    alt("a")
    said = wait_for("Orca to say the live time", lambda: [
        s for s in orca.spoken(mark) if s.startswith("notification ")], 30)
    checks.check("Alt+A said %s, not the live clock and its time %s" % (said, live_times()),
                 len(said) == 1 and said[0][len("notification aktuelle Zeit, "):-1] in live_times()
                 and said[0].startswith("notification aktuelle Zeit, "))
    time.sleep(2.5)
    checks.expect("what Alt+A and the live clock made Orca say", [
        s for s in orca.spoken(mark) if s not in ("left alt ", "Kestaler Uhr frame.")], said)
    mark = orca.mark()
    keys("KP_Enter")
    heard = wait_for("where-am-I in the live clock", lambda: [
        s for s in orca.spoken(mark) if s.endswith(" panel.")], 30)
    checks.check("where-am-I in the live clock said %s, not the live clock and its time %s" % (heard, live_times()),
                 heard[0].startswith("aktuelle Zeit, ")
                 and heard[0][len("aktuelle Zeit, "):-len(" panel.")] in live_times())

    # Back to the examples: flat review finds the input row shown again, every control
    # of it showing and visible in what Orca was told.
    step("Alt+B from the live clock", lambda: alt("b"), "Stunde text.")
    mark = orca.mark()
    step("flat review", lambda: keys("KP_Subtract"), "Entering flat review.")
    hidden = re.findall(r"INFO: \[([^]]*)\] is not showing and visible", orca.log()[mark:])
    checks.expect("controls flat review took for hidden", [h for h in hidden if not h.startswith("notification")], [])
    mark = orca.mark()
    keys("KP_Up")
    line = wait_for("flat review to read the current line", lambda: [
        s for s in orca.spoken(mark) if "Stunde eins mehr" in s], 30)
    checks.check("the row's line in flat review lacks a control: %s" % line,
                 all(name in line[0] for name in ("Stunde eins mehr", "abc", "Zeit anzeigen")))
    step("leaving flat review", lambda: keys("KP_Subtract"), "Leaving flat review.")

    # The menu bar by keyboard alone: F10 enters it on its first command, each command
    # is named as Right reaches it, and Enter runs the one reached, which is heard: from
    # the row the simulation is heard with the face that takes the focus.
    step("F10 enters the menu bar on the live clock", lambda: keys("F10"), "aktuelle Zeit.")
    step("Right reaches the examples", lambda: keys("Right"), "Beispiele eingeben.")
    step("Right reaches the simulation", lambda: keys("Right"), "Simulation.")
    def heard_starting(what, mark, prefix):
        """Waits until Orca has said something that begins with the prefix; returns it."""
        return wait_for("Orca to say %r… (%s)" % (prefix, what), lambda: [
            s for s in orca.spoken(mark) if s.startswith(prefix)], 30)[0]

    mark = orca.mark()
    keys("Return")
    said = heard_starting("the simulation run from the menu bar: the face has the focus", mark, "Simulation, ")
    checks.check("the simulation run from the menu bar said %s, not the face" % said, on_face("Simulation", said))
    checks.check("the simulation run from the menu bar left Orca on the menu bar: %s" % orca.spoken(mark),
                 not any("menu bar" in s for s in orca.spoken(mark)))
    mark = orca.mark()
    keys("F10", "Return")
    said = heard_starting("the live clock run from the menu bar", mark, "aktuelle Zeit, ")
    checks.check("the live clock run from the menu bar said %s, not the face" % said, on_face("aktuelle Zeit", said))
    mark = orca.mark()
    keys("F10", "Right", "Return")
    heard_starting("the examples run from the menu bar: the row", mark, "Bitte die Stunden und Minuten angeben, ")
    orca.wait_heard("the examples run from the menu bar: the hour entry", mark, "Stunde text.")
    mark = orca.mark()
    keys("F10", "Right", "Right", "Return")
    heard_starting("the simulation run from the menu bar in the row", mark, "Simulation, ")
    checks.check("the menu bar walk left Orca on the menu bar: %s" % orca.spoken(mark),
                 not any("menu bar" in s for s in orca.spoken(mark)))

    # Alt+letter typed as one quick chord, as a fast typist types it: Orca hears Alt
    # only after the command ran. Each chord leaves Orca and the keys on the window or
    # in the row, never on the menu bar.
    menu_bar = find(application, "menu bar", "")

    def on_the_window(what, mode):
        """Where-am-I names the face, the mode that runs and the time it shows, and
        Right, which would walk a menu bar that kept the keys, makes Orca say nothing."""
        mark = orca.mark()
        keys("KP_Enter")
        said = wait_for("where-am-I %s to say where Orca is" % what, lambda: [
            s for s in orca.spoken(mark) if s != "return "], 30)
        checks.check("where-am-I %s said %s, not the face, %s and its time" % (what, said, mode),
                     on_face(mode, said[0]))
        checks.check("the menu bar kept the keys %s" % what, not menu_bar.getState().contains(pyatspi.STATE_FOCUSED))
        mark = orca.mark()
        keys("Right")
        time.sleep(1.0)  # a menu bar with the keys names its next command at once
        checks.expect("what Right made Orca say %s" % what, [s for s in orca.spoken(mark) if s.strip() != "right"], [])

    def chord_told(letter):
        """Alt+letter as one chord; the first notification Orca says after it."""
        mark = orca.mark()
        chord(letter)
        return wait_for("Orca to say what the quick Alt+%s showed" % letter.upper(), lambda: [
            s for s in orca.spoken(mark) if s.startswith("notification ")], 30)[0]

    times = live_times()
    said = chord_told("a")
    times |= live_times()  # the minute may turn while Orca speaks
    checks.check("a quick Alt+A while the simulation runs said %s, not the live clock and its time %s"
                 % (said, times), said.startswith("notification aktuelle Zeit, ")
                 and said[len("notification aktuelle Zeit, "):-1] in times)
    on_the_window("after a quick Alt+A while the simulation ran", "aktuelle Zeit")
    step("a quick Alt+B lands in the hour entry", lambda: chord("b"), "Stunde text.", never=["menu bar"])
    # Where-am-I names the row by its message and time, then the entry.
    mark = orca.mark()
    keys("KP_Enter")
    wait_for("where-am-I after a quick Alt+B to name the row and the hour entry", lambda: [
        s for s in orca.spoken(mark) if s.startswith("Bitte die Stunden und Minuten angeben, ")
        and s.endswith(" Uhr tool bar Stunde text.")], 30)
    checks.check("where-am-I after a quick Alt+B said %s" % orca.spoken(mark),
                 not any("menu bar" in s for s in orca.spoken(mark)))
    mark = orca.mark()
    chord("s")
    said = heard_starting("a quick Alt+S from the row: the face takes the focus", mark, "Simulation, ")
    checks.check("a quick Alt+S from the row said %s, not the face" % said, on_face("Simulation", said))
    checks.check("a quick Alt+S from the row left Orca on the menu bar: %s" % orca.spoken(mark),
                 not any("menu bar" in s for s in orca.spoken(mark)))
    on_the_window("after a quick Alt+S", "Simulation")
    for time_round in range(3):
        said = chord_told("a")
        checks.check("a quick Alt+A, round %d, said %s" % (time_round + 1, said),
                     said.startswith("notification aktuelle Zeit, "))
        on_the_window("after a quick Alt+A from the live clock, round %d" % (time_round + 1), "aktuelle Zeit")
        said = chord_told("s")
        checks.check("a quick Alt+S, round %d, said %s" % (time_round + 1, said),
                     said.startswith("notification Simulation, "))
        on_the_window("after a quick Alt+S from the live clock, round %d" % (time_round + 1), "Simulation")

    # Ten quick rounds of Alt+A, Alt+B, Alt+S at 30 ms a key. Once the program has run
    # the last (the face names the simulation, the row has gone), Orca catches up
    # within 2 s: the face, which takes the focus from the row, names the simulation.
    # Where-am-I then names the simulation that runs, not the row that went.
    row = pyatspi.findDescendant(application, lambda o: o.getRoleName() == "tool bar")
    mark = orca.mark()
    burst = time.monotonic()
    subprocess.run(["xdotool", "key", "--delay", "30"] + ["alt+a", "alt+b", "alt+s"] * 10, check=True)
    wait_for("the program to run the last of ten quick rounds of chords", lambda: (
        face.name.startswith("Simulation, ") and not row.getState().contains(pyatspi.STATE_SHOWING)
        and focused(face)))
    ran = time.monotonic() - burst
    settled = time.monotonic()
    said = heard_starting("Orca to catch up with ten quick rounds: the face and the simulation", mark, "Simulation, ")
    caught_up = time.monotonic() - settled
    checks.check("Orca caught up %.1f s after the program ran ten quick rounds, more than 2 s" % caught_up,
                 caught_up <= 2.0)
    checks.check("after ten quick rounds Orca said %s, not the face" % said, face_told("Simulation", said))
    mark = orca.mark()
    asked = time.monotonic()
    keys("KP_Enter")
    said = wait_for("where-am-I after ten quick rounds of chords", lambda: [
        s for s in orca.spoken(mark) if s.endswith(" panel.") or "tool bar" in s], 60)
    answered = time.monotonic() - asked
    checks.check("where-am-I after ten quick rounds answered after %.1f s, more than 2 s" % answered,
                 answered <= 2.0)
    checks.check("where-am-I after ten quick rounds said %s, not the face and the simulation" % said,
                 on_face("Simulation", said[0]) and "tool bar" not in said[0])
    print("ten quick rounds of chords ran in %.2f s; Orca caught up %.2f s later" % (ran, caught_up))
    print("where-am-I after ten quick rounds of chords answered in %.2f s: %r" % (answered, said[0]))

    # Alt pressed and released alone enters the menu bar on its first command, as F10 does,
    # whether Orca heard Alt before it came up or not; Escape leaves it for the window.
    step("Alt alone enters the menu bar on its first command", lambda: keys("alt"), "aktuelle Zeit.")
    step("Right walks the menu bar entered by Alt", lambda: keys("Right"), "Beispiele eingeben.")
    keys("Escape")
    on_the_window("after Escape left the menu bar", "Simulation")

    def alt_held():
        mark = orca.mark()
        subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
        orca.wait_heard("Alt going down", mark, "left alt ")
        subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)
    step("Alt held, then released alone, enters the menu bar", alt_held, "aktuelle Zeit.")
    step("Left goes round to the last command", lambda: keys("Left"), "Programm beenden.")
    step("Escape leaves the menu bar", lambda: keys("Escape"), "escape ")
    on_the_window("after Escape left the menu bar entered by a held Alt", "Simulation")

    # An hour entry of 100,000 characters costs Orca no more than a short one: entered
    # by Shift+Tab, it is heard within a second.
    step("a quick Alt+B for the long entry", lambda: chord("b"), "Stunde text.")
    hours = find(application, "text", "Stunde")
    hours.queryEditableText().setTextContents("1" * 100000)
    checks.expect("the length of the long hour entry", hours.queryText().characterCount, 100000)
    step("Tab to the minutes", lambda: keys("Tab"), "Minute text.")
    mark = orca.mark()
    entered = time.monotonic()
    keys("shift+Tab")
    said = wait_for("Orca to speak the long hour entry", lambda: [
        s for s in orca.spoken(mark) if s.startswith("Stunde")], 60)
    silent = time.monotonic() - entered
    checks.check("Orca spoke the long hour entry after %.1f s, more than 1 s: %s" % (silent, said[0][:60]),
                 silent <= 1.0)
    print("Shift+Tab into an entry of 100,000 characters heard after %.2f s" % silent)

    alt("p")
    try:
        checks.expect("the exit code after Alt+P", clock.wait(20), 0)
    except subprocess.TimeoutExpired:
        fail("Alt+P did not end the program")
finally:
    processes.stop()
checks.finish()
