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
    focus_clock()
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


home = private_home()
processes = Processes()
try:
    start_window_manager(processes)
    quiet = [simulate(processes, lambda: subprocess.run(["xdotool", "key", "alt+s"], check=True))[0]
             for _ in range(RUNS)]

    start_accessibility_bus(processes)
    orca = Orca(processes, home)
    listened, events = zip(*[simulate(processes, lambda: orca.alt("s"), orca) for _ in range(RUNS)])
finally:
    processes.stop()

per_minute = statistics.median(events) / (SECONDS * TICKS_PER_SECOND)
print("simulation, CPU per %d s (median of %d runs): without an accessibility bus %.3f s [%s]; "
      "with Orca listening %.3f s [%s] (target <= 0.100 s)"
      % (SECONDS, RUNS, statistics.median(quiet), ", ".join("%.3f" % c for c in quiet),
         statistics.median(listened), ", ".join("%.3f" % c for c in listened)))
print("accessibility events Orca saw per simulated minute: %.2f (target <= 2)" % per_minute)
