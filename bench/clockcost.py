#!/usr/bin/python3
"""The live clock as a user sees it, and what keeping the window open costs.

Run inside an X server of its own (make bench does):
bench/clockcost.py PROGRAM BASELINE REPAINT_TIMES (the bench's kestaluhr-repainttimes)

- Phase: "aktuelle Zeit" is chosen at 0.2, 0.5 and 0.8 s past a second; the window's
  repaints are timed by X DAMAGE events against the system clock, and for every
  second the lag from its start to the repaint that shows it gives the median and
  maximum lag and the share of time the lamps show the true second. Once on the
  machine as it is, once beside two busy processes (one per core).
- Wakeups: voluntary context switches per second of each of the program's threads,
  in each mode, beside the plain Qt baseline's with a 1 s timer and with none.
- CPU per hour of live clock, from a shorter run.

Every figure is waited for with generous limits; one that cannot be taken is
reported as such, and the others are still taken.
"""

import os
import pathlib
import re
import statistics
import subprocess
import sys
import time

from benchtools import NotTaken, wait_for, xdotool

PHASE_SECONDS = 12
WAKEUP_SECONDS = 20
# The example mode's cursor blinks this long after the last input: the program's own
# figure, read from where it is named.
CURSOR_QUIET_SECONDS = int(re.search(
    r"desktopTimeout = (\d+)",
    (pathlib.Path(__file__).resolve().parent.parent / "desktop" / "cursorblinktimeout.h").read_text()).group(1)) // 1000


REPAINT_TIMES = sys.argv[3] if len(sys.argv) > 3 else "kestaluhr-repainttimes"


class Running:
    """One program in the X server, its window found and given the keyboard."""

    def __init__(self, command, environment=None):
        self.process = subprocess.Popen(command, env={**os.environ, "QT_QPA_PLATFORM": "xcb", **(environment or {})},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Found by its process, so that no title is written here again.
        self.window = wait_for(f"the window of {command[0]}",
                               lambda: xdotool("search", "--onlyvisible", "--pid", str(self.process.pid)).split("\n")[0],
                               60)
        xdotool("windowfocus", "--sync", self.window)
        time.sleep(1)  # let start-up's own work settle before anything is counted

    def key(self, keys):
        xdotool("windowfocus", "--sync", self.window)
        xdotool("key", keys)

    def threads(self):
        """Voluntary context switches by thread name, and the process's CPU seconds."""
        switches = {}
        for tid in os.listdir(f"/proc/{self.process.pid}/task"):
            with open(f"/proc/{self.process.pid}/task/{tid}/comm") as comm:
                name = comm.read().strip()
            with open(f"/proc/{self.process.pid}/task/{tid}/status") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        key = name if tid != str(self.process.pid) else "main"
                        switches[key] = switches.get(key, 0) + int(line.split()[1])
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        cpu = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        return switches, cpu

    def wakeups(self, seconds):
        before, cpu_before = self.threads()
        time.sleep(seconds)
        after, cpu_after = self.threads()
        per_second = {name: (after[name] - before.get(name, 0)) / seconds for name in after}
        return per_second, (cpu_after - cpu_before) / seconds

    def end(self):
        self.process.kill()
        self.process.wait(timeout=30)


def repaints(window_id, seconds):
    """The wall-clock times of the window's repaints over the next seconds, as the
    driver's X DAMAGE watch sees them (kestaluhr-repainttimes beside the benchmark)."""
    watch = subprocess.run([REPAINT_TIMES, str(window_id), str(seconds)], capture_output=True, text=True,
                           timeout=seconds + 30)
    if watch.returncode != 0:
        raise NotTaken(watch.stderr.strip() or "the repaint watch failed")
    return [float(line) for line in watch.stdout.split()]


def phase(program, at):
    """Lag of the lamps behind each second after "aktuelle Zeit" is chosen at past the second."""
    program.key("alt+b")  # stops a running live clock, so the next command starts it anew
    time.sleep(1.5)
    while abs(time.time() % 1 - at) > 0.002:
        time.sleep(0.001)
    program.key("alt+a")
    chosen = time.time()
    times = repaints(program.window, PHASE_SECONDS + 1.5)
    # From the second after the first tick (one interval after the command) on.
    first = int(chosen + 1.0) + 1
    lags = []
    for second in range(first, int(chosen) + PHASE_SECONDS):
        later = [t for t in times if t >= second]
        if not later:
            raise NotTaken(f"no repaint after second {second - first}")
        lags.append(min(later[0] - second, 1.0))
    shown = 1 - sum(lags) / len(lags)
    return statistics.median(lags) * 1000, max(lags) * 1000, shown * 100


def report(label, measure):
    try:
        print(f"  {label}: {measure()}", flush=True)
    except (NotTaken, OSError, subprocess.SubprocessError, Exception) as failure:  # noqa: BLE001
        print(f"  {label}: not taken ({failure})", flush=True)


def phase_figures(program, busy):
    print(f"Live clock phase, {'beside two busy processes' if busy else 'machine as it is'} "
          f"(load {os.getloadavg()[0]:.2f} before):", flush=True)
    hogs = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(2)] if busy else []
    try:
        for at in (0.2, 0.5, 0.8):
            report(f"chosen {at:.1f} s past a second",
                   lambda: "lag median {:.0f} ms, max {:.0f} ms, true second shown {:.1f} %".format(*phase(program, at)))
    finally:
        for hog in hogs:
            hog.kill()
            hog.wait()


def wakeup_text(measured):
    per_thread, cpu = measured
    threads = ", ".join(f"{name} {rate:.2f}" for name, rate in sorted(per_thread.items()) if rate > 0) or "none"
    return f"wakeups/s {threads}; CPU {cpu * 1000:.2f} ms/s = {cpu * 3600:.1f} s per hour"


def wakeup_figures(program_path, baseline_path):
    print(f"Wakeups per second per thread, {WAKEUP_SECONDS} s each (load {os.getloadavg()[0]:.2f}):", flush=True)
    program = Running([program_path])
    try:
        report("idle (start state)", lambda: wakeup_text(program.wakeups(WAKEUP_SECONDS)))
        program.key("alt+a")
        time.sleep(1.5)
        report("live clock", lambda: wakeup_text(program.wakeups(WAKEUP_SECONDS)))
        program.key("alt+s")
        report("simulation", lambda: wakeup_text(program.wakeups(WAKEUP_SECONDS)))
        program.key("alt+b")
        report(f"example, first {CURSOR_QUIET_SECONDS - 2} s after input",
               lambda: wakeup_text(program.wakeups(CURSOR_QUIET_SECONDS - 2)))
        time.sleep(3)
        report("example, no input since", lambda: wakeup_text(program.wakeups(WAKEUP_SECONDS)))
    finally:
        program.end()
    for label, environment in (("baseline, 1 s timer", {"BASELINE_INTERVAL_MS": "1000"}),
                               ("baseline, no timer", {"BASELINE_TIMER": "off"})):
        def measure():
            baseline = Running([baseline_path], environment)
            try:
                return wakeup_text(baseline.wakeups(WAKEUP_SECONDS))
            finally:
                baseline.end()
        report(label, measure)


def main():
    program_path, baseline_path = sys.argv[1], sys.argv[2]
    try:
        program = Running([program_path])
    except NotTaken as failure:
        print(f"Live clock phase: not taken ({failure})")
    else:
        try:
            phase_figures(program, busy=False)
            phase_figures(program, busy=True)
        finally:
            program.end()
    wakeup_figures(program_path, baseline_path)


if __name__ == "__main__":
    main()
