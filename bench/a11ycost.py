"""What listening costs: the program's CPU time over 10 s of simulation, first with no
accessibility bus, then with the bus and Orca listening, and the accessibility events
Orca saw from the program per simulated minute. Three runs each; medians.
Usage (from make bench): xvfb-run ... dbus-run-session -- python3 a11ycost.py PROGRAM"""

import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from desktopsession import (Orca, Processes, focus_clock, private_home, start_accessibility_bus,  # noqa: E402
                            start_window_manager)

PROGRAM = sys.argv[1]
SECONDS = 10.0
RUNS = 3
TICKS_PER_SECOND = 5  # one simulated minute every 200 ms


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def simulate(processes, choose_simulation, orca=None):
    """Starts the program, chooses the simulation and returns its CPU seconds over
    SECONDS, and how many events Orca saw from it meanwhile."""
    clock = processes.start([PROGRAM])
    focus_clock(PROGRAM)
    choose_simulation()
    time.sleep(2.0)  # past the start and the first ticks
    mark = orca.mark() if orca else 0
    before = cpu_seconds(clock.pid)
    time.sleep(SECONDS)
    used = cpu_seconds(clock.pid) - before
    seen = re.findall(r"EVENT MANAGER: \S+ for \[[^]]*\] in \[application \| pKestaluhr\]",
                      orca.log()[mark:]) if orca else []
    clock.terminate()
    clock.wait(10)
    return used, len(seen)


def measured(runs, measure):
    """The runs' results; a run that could not be taken (a wait that ran out, the
    program gone) is reported and left out, so that the figures of the others stand."""
    results = []
    for run in range(runs):
        try:
            results.append(measure())
        except (SystemExit, Exception) as error:  # desktopsession's fail() exits
            print("run %d could not be taken: %s" % (run + 1, error or "a wait ran out"))
    return results


def choose_simulation():
    # As one chord, the way users type it: the benchmark measures the simulation,
    # not what Orca makes of the keys.
    subprocess.run(["xdotool", "key", "alt+s"], check=True)


def median_of(values):
    return "%.3f s [%s]" % (statistics.median(values), ", ".join("%.3f" % c for c in values)) \
        if values else "could not be taken"


home = private_home()
processes = Processes()
try:
    start_window_manager(processes)
    quiet = [used for used, _ in measured(RUNS, lambda: simulate(processes, choose_simulation))]

    start_accessibility_bus(processes)
    orca = Orca(processes, home)
    heard = measured(RUNS, lambda: simulate(processes, choose_simulation, orca))
finally:
    processes.stop()

listened = [used for used, _ in heard]
events = [seen for _, seen in heard]
print("simulation, CPU per %d s (median of %d runs): without an accessibility bus %s; "
      "with Orca listening %s (target <= 0.100 s)"
      % (SECONDS, RUNS, median_of(quiet), median_of(listened)))
if events:
    print("accessibility events Orca saw per simulated minute: %.2f (target <= 2)"
          % (statistics.median(events) / (SECONDS * TICKS_PER_SECOND)))
else:
    print("accessibility events Orca saw per simulated minute: could not be taken")
