# The front door: `make run` and `make test` set up what is missing, then build.
.PHONY: all setup build build-asan run check test test-asan bench soak install package \
        screenshot fresh-check sbuild-check clean

PREFIX ?= /usr/local

BUILD_TYPE ?= RelWithDebInfo

all: build

# Everything the tests need; `make run` sets up only what the program needs.
setup:
	@sh scripts/setup.sh test

# The build folders are CMakePresets.json's: build-run (run), build (test) and
# build-asan (asan). The project's own builds also check the Debian package made from
# the tree.
configure = cmake --preset test -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: setup
	$(configure)
	cmake --build build

# The display first, so that a machine without one hears it at once; then only what
# the program needs, and only the program is built, in a folder of its own where its
# libraries are compiled a library at a time.
run:
	@sh scripts/display-check.sh
	@sh scripts/setup.sh run
	cmake --preset run -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build --preset run
	./build-run/pKestaluhr

# The quick loop: builds what changed in build/ and runs the tests that need neither an
# X server nor a package build (the ctest label quick: the clock, framework, window and
# accessibility tests on Qt's offscreen platform, the metadata's checks), with only
# what they need installed. A failed run ends with the failing checks of the lowest
# layer that fails, where the fault most likely is.
check:
	@sh scripts/setup.sh check
	test -f build/CMakeCache.txt || $(configure)
	cmake --build --preset test
	ctest --preset check --output-junit check.xml || \
	  { /usr/bin/python3 scripts/failures-by-layer.py build build/check.xml; exit 1; }

# The whole suite, then again with AddressSanitizer and UndefinedBehaviorSanitizer.
# Among it the Debian package's check and the tests that need a desktop session
# (accessibility bus, Orca, weston), which Debian runs as autopkgtests against the
# installed package (debian/tests) and this runs against the build's program.
test: build
	ctest --test-dir build --output-on-failure -j2 --timeout 300
	$(MAKE) --no-print-directory test-asan

build-asan: setup
	cmake --preset asan
	cmake --build --preset asan

test-asan: build-asan
	ctest --test-dir build-asan --output-on-failure -j2 --timeout 300

# Start-up, memory and CPU against a baseline Qt program, in a private Xvfb (minutes);
# the live clock's phase as seen from outside and the wakeups of each mode; the live
# clock beside xclock and start-up on a desktop's font set, which it fetches once with
# apt-get download into build/bench-fonts (a step that fails leaves the next to run);
# what pasting a text of 1 MB and 10 MB from another program costs, until the error
# box and its details show; what a listening screen reader costs the simulation; and
# the error box for a message of a million and ten million characters.
bench: build
	tools/xserver-run.sh --screen 1024x768 build/bench/kestaluhr-bench build/pKestaluhr build/bench/baseline
	-tools/xserver-run.sh --screen 1024x768 /usr/bin/python3 bench/clockcost.py build/pKestaluhr build/bench/baseline \
	  build/bench/kestaluhr-repainttimes
	-tools/xserver-run.sh --screen 1024x768 /usr/bin/python3 bench/peercost.py build/pKestaluhr build/bench/baseline \
	  build/bench-fonts
	-tools/xserver-run.sh --screen 1024x768 build/bench/kestaluhr-pastecost build/pKestaluhr
	tests/a11y/beside-own-orca.sh tools/xserver-run.sh --screen 1024x768 --noreset \
	  dbus-run-session -- /usr/bin/python3 bench/a11ycost.py build/pKestaluhr
	for characters in 1000000 10000000; do for text in word blanks; do \
	  QT_QPA_PLATFORM=offscreen build/bench/kestaluhr-errorboxcost $$characters $$text || exit 1; done; done

# The endurance runs: ten minutes each of simulation and live clock, 500 error
# boxes, and the conversion against its reference on 100 million texts under
# ASan/UBSan (about half an hour).
soak: build build-asan
	QTEST_FUNCTION_TIMEOUT=3600000 KESTALUHR_SOAK_SECONDS=600 KESTALUHR_SOAK_ERRORS=500 \
	  ctest --test-dir build -R tst_e2esoak --output-on-failure --timeout 3600
	QTEST_FUNCTION_TIMEOUT=3600000 KESTALUHR_CONVERSION_INPUTS=100000000 \
	  ctest --test-dir build-asan -R tst_integerconversion --output-on-failure --timeout 3600

# The program, its menu entry and icons under PREFIX (default /usr/local), built as
# make run builds it, in build-run/: only what building and running need is installed
# on the machine, none of the tests' tools. Run it as yourself: the copying under PREFIX
# goes through sudo when needed, and the build folders stay yours.
install:
	@sh scripts/setup.sh run
	cmake --preset run -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build --preset run
	sh scripts/install.sh build-run $(PREFIX)

# The .deb as Debian builds it (binary only, unsigned, without the tests, which
# `make test` runs), made from a copy of the sources and left in build/.
package:
	@sh scripts/setup.sh package
	sh scripts/build-package.sh build

# The README's picture: the window showing 13:17 in the example mode, taken by the
# end-to-end session test.
screenshot: build
	KESTALUHR_SCREENSHOT=$(CURDIR)/docs/kestaluhr.png ctest --test-dir build -R tst_e2esession --output-on-failure

# How a newcomer meets the project: a fresh Debian 12 root, the project cloned into it,
# `make run` timed to the window and `make test` to green; then the source package
# built twice by sbuild in a clean chroot, with its tests, and checked. Needs root and
# the machine's apt sources.
fresh-check:
	@sh scripts/setup.sh fresh
	sh scripts/fresh-check.sh
	sh scripts/sbuild-check.sh

# The sbuild part of fresh-check alone.
sbuild-check:
	@sh scripts/setup.sh fresh
	sh scripts/sbuild-check.sh

clean:
	rm -rf build build-asan build-run
