#!/usr/bin/python3
"""What the live clock costs beside its peers, and what starting it costs.

Run inside an X server of its own (make bench does):
    bench/peercost.py PROGRAM BASELINE FONTS_DIR

- Live clock: the program with "aktuelle Zeit", xclock -update 1 (its seconds hand)
  and the bare Qt baseline ticking once a second, each in turn in the same X server,
  ROUNDS rounds of SECONDS each (at most 58), each from just after a new minute: CPU
  of all the program's threads and of the X server (from the scheduler's nanosecond
  counts), and wakeups (voluntary context switches) of all threads per second; the
  ratios of the program to each peer, round by round.
- Start-up: callgrind's instructions from the start to the first paint of the window,
  the program against the baseline, with this machine's fonts and with a desktop's
  font set (Debian's Noto, DejaVu, Droid and Liberation fonts, unpacked in FONTS_DIR
  and added through a FONTCONFIG_FILE that includes the system's configuration).

The load and the number of fonts are printed beside the figures they bear on.
"""

import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

from benchtools import NotTaken, wait_for, xdotool

ROUNDS = int(os.environ.get("PEERCOST_ROUNDS", 3))
SECONDS = int(os.environ.get("PEERCOST_SECONDS", 40))  # each
SETTLE_SECONDS = 3  # start-up and the mode's first ticks, not counted
DESKTOP_FONT_PACKAGES = ["fonts-noto-core", "fonts-dejavu-core", "fonts-dejavu-extra", "fonts-liberation2",
                         "fonts-droid-fallback"]


def tasks(pid):
    return glob.glob(f"/proc/{pid}/task/*")


def run_nanoseconds(pid):
    """CPU time of all the process's threads, in nanoseconds."""
    total = 0
    for task in tasks(pid):
        try:
            with open(f"{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except OSError:
            pass  # a thread that has just ended
    return total


def wakeups(pid):
    """Voluntary context switches of all the process's threads."""
    total = 0
    for task in tasks(pid):
        try:
            with open(f"{task}/status") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def x_server_pid():
    """The X server that DISPLAY names, found by its command line."""
    display = os.environ.get("DISPLAY", "")
    for cmdline in glob.glob("/proc/[0-9]*/cmdline"):
        try:
            with open(cmdline, "rb") as f:
                arguments = f.read().split(b"\0")
        except OSError:
            continue
        if arguments and os.path.basename(arguments[0]) in (b"Xvfb", b"Xorg", b"X") and display.encode() in arguments:
            return int(cmdline.split("/")[2])
    raise NotTaken(f"no X server found for DISPLAY={display}")


def wait_for_the_next_minute():
    """Until just after the next minute begins, where a round of SECONDS ends before the one after.

    A clock kept open all day shows colours its lamps have shown before: the first time a
    lamp takes a colour costs it a paint and its picture (desktop/serverlamppictures.h),
    and a round that began with the program would count the start's and the first new
    minute's. Every peer waits alike.
    """
    time.sleep(60 - time.time() % 60 + 1.5)


def live_cost(command, keys, environment):
    """CPU seconds per minute of the program and of the X server, and wakeups per second."""
    process = subprocess.Popen(command, env={**os.environ, "QT_QPA_PLATFORM": "xcb", **environment},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for(f"the window of {command[0]}",
                          lambda: xdotool("search", "--onlyvisible", "--pid", str(process.pid)).split("\n")[0], 60)
        if keys:
            xdotool("windowfocus", "--sync", window)
            xdotool("key", keys)
        time.sleep(SETTLE_SECONDS)
        wait_for_the_next_minute()
        server = x_server_pid()
        before = run_nanoseconds(process.pid), run_nanoseconds(server), wakeups(process.pid), time.monotonic()
        time.sleep(SECONDS)
        after = run_nanoseconds(process.pid), run_nanoseconds(server), wakeups(process.pid), time.monotonic()
        seconds = after[3] - before[3]
        return {"program CPU, s per minute": (after[0] - before[0]) / 1e9 * 60 / seconds,
                "X server CPU, s per minute": (after[1] - before[1]) / 1e9 * 60 / seconds,
                "wakeups per second, all threads": (after[2] - before[2]) / seconds}
    finally:
        process.kill()
        process.wait(timeout=30)


def live_figures(program, baseline):
    print(f"Live clock beside its peers, {ROUNDS} rounds of {SECONDS} s each, in turn "
          f"(load {os.getloadavg()[0]:.2f} before):", flush=True)
    peers = [("this program", [program], "alt+a", {}),
             ("xclock -update 1", ["xclock", "-update", "1"], "", {}),
             ("bare Qt, 1 s timer", [baseline], "", {"BASELINE_INTERVAL_MS": "1000"})]
    measured = {name: [] for name, *_ in peers}
    for round_number in range(ROUNDS):
        for name, command, keys, environment in peers:
            try:
                measured[name].append(live_cost(command, keys, environment))
            except (NotTaken, OSError, subprocess.SubprocessError) as failure:
                print(f"  round {round_number + 1}, {name}: not taken ({failure})", flush=True)
        print(f"  round {round_number + 1} done (load {os.getloadavg()[0]:.2f})", flush=True)
    taken = [rounds[0] for rounds in measured.values() if rounds]
    figures = list(taken[0].keys()) if taken else []
    for figure in figures:
        print(f"  {figure}:")
        for name, rounds in measured.items():
            values = [r[figure] for r in rounds]
            if values:
                print(f"    {name:<22} median {statistics.median(values):.4f} "
                      f"[{min(values):.4f}..{max(values):.4f}]")
        own = measured["this program"]
        for name, rounds in list(measured.items())[1:]:
            ratios = [a[figure] / b[figure] for a, b in zip(own, rounds) if b[figure] > 0]
            if ratios:
                print(f"    ratio to {name:<19} median {statistics.median(ratios):.3f} "
                      f"[{min(ratios):.3f}..{max(ratios):.3f}] (target <= 1 for xclock)")


def font_count(environment):
    listing = subprocess.run(["fc-list", "--format", "%{file}\n"], capture_output=True, text=True,
                             env={**os.environ, **environment}).stdout
    return listing.count("\n")


def desktop_fonts(fonts_dir):
    """The environment that adds the desktop's font set, fetched and unpacked once."""
    fonts_dir = os.path.abspath(fonts_dir)
    unpacked = os.path.join(fonts_dir, "unpacked")
    if not os.path.isdir(unpacked):
        os.makedirs(fonts_dir, exist_ok=True)
        subprocess.run(["apt-get", "download", *DESKTOP_FONT_PACKAGES], cwd=fonts_dir, check=True,
                       capture_output=True)
        for deb in glob.glob(os.path.join(fonts_dir, "*.deb")):
            subprocess.run(["dpkg-deb", "-x", deb, unpacked], check=True)
    conf = os.path.join(fonts_dir, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n<fontconfig>\n'
                '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
                f'  <dir>{os.path.join(unpacked, "usr/share/fonts")}</dir>\n'
                f'  <cachedir>{os.path.join(fonts_dir, "cache")}</cachedir>\n</fontconfig>\n')
    environment = {"FONTCONFIG_FILE": conf}
    subprocess.run(["fc-cache"], env={**os.environ, **environment}, check=True, capture_output=True)
    return environment


def instructions_to_first_paint(command, environment):
    with tempfile.TemporaryDirectory() as directory:
        out = os.path.join(directory, "callgrind.out")
        process = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                                    "--dump-after=QWidgetRepaintManager::paintAndFlush()", *command],
                                   env={**os.environ, "QT_QPA_PLATFORM": "xcb", **environment},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            def total():
                try:
                    with open(out + ".1") as dump:
                        for line in dump:
                            if line.startswith(("totals:", "summary:")):
                                return int(line.split(":")[1])
                except OSError:
                    return None
                return None
            return wait_for("the first paint under callgrind", total, 120)
        finally:
            process.terminate()
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def startup_figures(program, baseline, fonts_dir):
    try:
        sets = [("this machine's fonts", {}), ("a desktop's font set", desktop_fonts(fonts_dir))]
    except (OSError, subprocess.SubprocessError) as failure:
        print(f"  the desktop's font set: not taken ({failure})")
        sets = [("this machine's fonts", {})]
    targets = {"this machine's fonts": "<= 0.95", "a desktop's font set": "<= 0.90"}
    print(f"Start-up to the first paint, instructions (load {os.getloadavg()[0]:.2f}):", flush=True)
    for label, environment in sets:
        try:
            own = instructions_to_first_paint([program], environment)
            bare = instructions_to_first_paint([baseline], {**environment, "BASELINE_TIMER": "off"})
            print(f"  {label} ({font_count(environment)} fonts): program {own:,}, baseline {bare:,}, "
                  f"ratio {own / bare:.3f} (target {targets[label]})", flush=True)
        except (NotTaken, OSError, subprocess.SubprocessError) as failure:
            print(f"  {label}: not taken ({failure})", flush=True)


def main():
    program, baseline, fonts_dir = sys.argv[1], sys.argv[2], sys.argv[3]
    startup_figures(program, baseline, fonts_dir)
    live_figures(program, baseline)


if __name__ == "__main__":
    main()
