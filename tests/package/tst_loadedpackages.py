#!/usr/bin/python3
"""The Debian packages the program loads at run time are the ones it depends on.

The program is started on the X server in DISPLAY, or with --wayland in a headless
weston of its own, and, once its window shows, the files it has mapped (its libraries, the toolkit's plugins, the fonts its lamps and
labels are drawn with, the toolkit's translations) are read from /proc/PID/maps and
mapped to their packages with dpkg -S. Each package must be one that comes with it
wherever it is installed:
  - by the package's Depends as debian/control writes it out, or ${shlibs:Depends},
    which names the packages of the libraries the program links (ldd), or the
    packages those depend on (an alternative "a | b" guarantees neither);
  - by the packages `make run` installs (scripts/setup.sh --print run), which builds
    and starts the program on a machine that has nothing else.
Essential packages are everywhere. A package that fills an alternative "a | b" of a
package that comes with it, where b comes with it too, is the machine's choice: without
it, b does the same (fontconfig's default font, say, which the toolkit's Wayland window
decoration draws its title with).
Usage: tst_loadedpackages.py [--wayland] PROGRAM"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

project = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
wayland = sys.argv[1] == "--wayland"
program = sys.argv[-1]


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, cwd=project).stdout


def alternatives(dependencies):
    """The alternatives "a | b" of a dependency string, each as a set of names."""
    return [set(re.split(r"[\s(:\[<]", choice.strip())[0] for choice in relation.split("|"))
            for relation in dependencies.split(",") if "|" in relation]


def package_names(dependencies):
    """The packages a dependency string requires for certain: alternatives left out."""
    names = set()
    for relation in dependencies.split(","):
        if "|" not in relation and relation.strip():
            names.add(re.split(r"[\s(:\[<]", relation.strip())[0])
    return names


def installed_packages():
    """Every installed package's certain dependencies, and who provides what."""
    requires, providers, essential, choices = {}, {}, set(), {}
    lines = run("dpkg-query", "-W", "-f",
                "${db:Status-Status}\t${Package}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n")
    for line in lines.splitlines():
        status, name, is_essential, depends, provides = line.split("\t")
        if status != "installed":
            continue
        requires[name] = package_names(depends)
        choices[name] = alternatives(depends)
        for provided in package_names(provides):
            providers.setdefault(provided, set()).add(name)
        if is_essential == "yes":
            essential.add(name)
    return requires, providers, essential, choices


REQUIRES, PROVIDERS, ESSENTIAL, CHOICES = installed_packages()


def closure(names):
    """The packages that come with these, their dependencies followed to the end."""
    found, todo = set(), list(names)
    while todo:
        name = todo.pop()
        for package in PROVIDERS.get(name, set()) | ({name} if name in REQUIRES else set()):
            if package not in found:
                found.add(package)
                todo.extend(REQUIRES[package])
    return found


def owners(paths):
    """The package of each path dpkg knows, trying the path below /usr and above it,
    as Debian 12 has merged /lib into /usr/lib."""
    candidates = {}
    for path in paths:
        for candidate in {path, os.path.realpath(path), re.sub(r"^/usr/", "/", path)}:
            candidates[candidate] = path
    owner = {}
    for line in run("dpkg", "-S", *sorted(candidates)).splitlines():
        packages, _, candidate = line.partition(": ")
        if candidate in candidates:
            owner[candidates[candidate]] = packages.split(", ")[0].split(":")[0]
    return owner


def mapped_files(pid):
    files = set()
    with open("/proc/%d/maps" % pid) as maps:
        for line in maps:
            fields = line.split(None, 5)
            if len(fields) == 6 and fields[5].startswith("/"):
                files.add(fields[5].strip())
    return files


def wait_for(what, probe, seconds=60):
    deadline = time.monotonic() + seconds
    while not probe():
        if time.monotonic() > deadline:
            sys.exit("timed out waiting for " + what)
        time.sleep(0.1)


def stable_mapped_files(pid):
    """The files, read until they stop changing."""
    files, deadline = mapped_files(pid), time.monotonic() + 10
    while time.monotonic() < deadline:
        time.sleep(0.5)
        again = mapped_files(pid)
        if again == files:
            break
        files = again
    return files


def loaded_on_x11():
    """What the program has mapped once its window shows and it has drawn it."""
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                       check=True, stdout=subprocess.DEVNULL, timeout=60)
        return stable_mapped_files(process.pid)
    finally:
        process.terminate()
        process.wait()


def loaded_on_wayland():
    """Likewise on a Wayland desktop: the window is there once the program has
    acknowledged the compositor's first configure (its protocol log says so)."""
    if not shutil.which("weston"):
        sys.exit("missing tool weston")
    runtime = tempfile.mkdtemp(prefix="kestaluhr-wayland-")
    os.chmod(runtime, 0o700)
    socket = "kestaluhr-%d" % os.getpid()
    compositor = subprocess.Popen(["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + socket,
                                   "--idle-time=0"], env=dict(os.environ, XDG_RUNTIME_DIR=runtime),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    log = os.path.join(runtime, "protocol.log")
    try:
        wait_for("weston", lambda: os.path.exists(os.path.join(runtime, socket)))
        environment = dict(os.environ, QT_QPA_PLATFORM="wayland", XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket,
                           WAYLAND_DEBUG="1")
        environment.pop("DISPLAY", None)
        with open(log, "w") as stderr:
            process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=stderr, env=environment)
        try:
            wait_for("the window on Wayland", lambda: "ack_configure" in open(log, errors="replace").read())
            if process.poll() is not None:
                sys.exit("the program ended on Wayland with exit code %s" % process.returncode)
            return stable_mapped_files(process.pid)
        finally:
            process.terminate()
            process.wait()
    finally:
        compositor.terminate()
        compositor.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def with_filled_alternatives(covered):
    """The packages covered, and those that fill an alternative of theirs which
    another package covered fills too."""
    filling = set()
    for package in covered:
        for choice in CHOICES.get(package, []):
            if choice & covered:
                filling |= choice
    return covered | filling


def check(what, names, loaded):
    covered = with_filled_alternatives(closure(names | ESSENTIAL))
    missing = {package: file for file, package in loaded.items() if package not in covered}
    for package, file in sorted(missing.items()):
        print("the program loads %s from %s, which %s does not bring" % (file, package, what))
    return not missing


files = loaded_on_wayland() if wayland else loaded_on_x11()
loaded = owners(files)
if not any("/plugins/platforms/" in file for file in loaded):
    sys.exit("no platform plugin of the toolkit's among the files the program loaded: %s" % sorted(files))
print("the program loads files of:", ", ".join(sorted(set(loaded.values()))))

linked = set(owners(re.findall(r"=> (/\S+)", run("ldd", program))).values())
depends = package_names(run("perl", "scripts/debian-depends.pl", "runtime"))
make_run = package_names(run("sh", "scripts/setup.sh", "--print", "run"))
print("debian/control's Depends:", ", ".join(sorted(depends)))
print("make run installs:", ", ".join(sorted(make_run)))
ok = check("the package's Depends with ${shlibs:Depends}", depends | linked, loaded)
ok = check("make run's set-up", make_run, loaded) and ok
sys.exit(0 if ok else 1)
