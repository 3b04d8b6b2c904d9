#!/usr/bin/python3
"""Shows a failed test run's failures from the lowest layer up: a fault in the clock
makes the window's and the accessibility part's tests fail too, so the failing checks
of the lowest failing layer lead, with their test's output, and the others follow by
name. Reads CTest's JUnit report of the run and the tests' layers from the build.
Usage: failures-by-layer.py BUILD_DIR JUNIT_FILE"""
import json
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# From the bottom up, as the folders build on each other.
LAYERS = ["clock", "framework", "window", "accessibility", "e2e", "package"]


def layers_of(build):
    listing = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                                        capture_output=True, text=True, check=True).stdout)
    layers = {}
    for test in listing["tests"]:
        labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
        layers[test["name"]] = next((l for l in LAYERS if l in labels), "other")
    return layers


def failing_checks(output):
    """A QtTest program's failed checks with what they compared and where; of any other
    test, the end of its output."""
    lines = output.rstrip().splitlines()
    checks = []
    for i, line in enumerate(lines):
        if line.startswith("FAIL!"):
            checks.append(line)
            checks.extend(l for l in lines[i + 1:i + 4] if l.startswith("   "))
    return checks or lines[-30:]


def main(build, junit):
    layers = layers_of(build)
    failed = []
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        if case.get("status") == "fail" or case.find("failure") is not None:
            out = case.find("system-out")
            failed.append((case.get("name"), out.text if out is not None and out.text else ""))
    if not failed:
        return 0
    rank = {layer: i for i, layer in enumerate(LAYERS + ["other"])}
    failed.sort(key=lambda test: rank[layers.get(test[0], "other")])
    lowest = layers.get(failed[0][0], "other")
    print("\nFailing in the lowest layer, %s:" % lowest)
    for name, output in failed:
        if layers.get(name, "other") == lowest:
            print("\n---- %s\n%s" % (name, "\n".join(failing_checks(output))))
    rest = [name for name, _ in failed if layers.get(name, "other") != lowest]
    if rest:
        print("\nFailing above it, most likely for the same fault:")
        for name in rest:
            print("  %s (%s)" % (name, layers.get(name, "other")))
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
