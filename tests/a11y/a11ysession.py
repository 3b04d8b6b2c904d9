"""What the accessibility tests share besides the desktop session they run in
(tools/desktopsession.py): the program under test, expectations that are all
reported at the end, and the program's objects on the accessibility bus."""

import os
import sys

from desktopsession import fail, report_failure, wait_for

PROGRAM = os.environ.get("KESTALUHR_PROGRAM") or sys.argv[1]


class Expectations:
    """Every expectation of a run is checked and every failed one reported, so that one
    run shows all that is wrong."""

    def __init__(self):
        self.failed = []

    def expect(self, what, actual, expected):
        return self.check("%s: %r, expected %r" % (what, actual, expected), actual == expected)

    def check(self, what, condition):
        if not condition:
            self.failed.append(what)
            print("FAILED EXPECTATION: " + what, file=sys.stderr)
        return condition

    def finish(self):
        if self.failed:
            report_failure()
            fail("%d expectation(s) failed:\n  %s" % (len(self.failed), "\n  ".join(self.failed)))
        print("PASS")


def find_application(name, process, seconds=20.0):
    import pyatspi

    def found():
        if process.poll() is not None:
            fail("the program ended before it showed up, with exit code %s" % process.returncode)
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        return None
    return wait_for("the application %s on the accessibility bus" % name, found, seconds)


def find(root, role, name):
    """The first object of that role and name below root, searched in tree order."""
    import pyatspi
    return pyatspi.findDescendant(root, lambda o: o.getRoleName() == role and o.name == name)


def actions(accessible):
    """The names of the object's actions, in their order."""
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    names = actions(accessible)
    if "Press" not in names:
        fail("%s %r has no Press action" % (accessible.getRoleName(), accessible.name))
    accessible.queryAction().doAction(names.index("Press"))
