"""What the benchmark's Python steps share: xdotool, and waiting for a condition."""

import subprocess
import time


class NotTaken(Exception):
    """A figure that could not be taken; the step reports it and goes on."""


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30).stdout.strip()


def wait_for(what, condition, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise NotTaken(f"timed out after {limit} s waiting for {what}")
