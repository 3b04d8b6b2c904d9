# The front door: `make run` and `make test` set up what is missing, then build.
.PHONY: all setup build build-asan run test test-asan bench soak install package \
        screenshot fresh-check clean

PREFIX ?= /usr/local

BUILD_TYPE ?= RelWithDebInfo

all: build

# Everything the tests need; `make run` sets up only what the program needs.
setup:
	@sh scripts/setup.sh test

configure = cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: setup
	$(configure)
	cmake --build build

# The display first, so that a machine without one hears it at once; then only what
# the program needs, and only the program is built, in a folder of its own where its
# libraries are compiled a library at a time.
run:
	@sh scripts/display-check.sh
	@sh scripts/setup.sh run
	cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKESTALUHR_UNITY_BUILD=ON
	cmake --build build-run --target pKestaluhr
	./build-run/pKestaluhr

# The whole suite, then again with AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --test-dir build --output-on-failure -j2 --timeout 300
	$(MAKE) --no-print-directory test-asan

build-asan: setup
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTALUHR_SANITIZE=ON
	cmake --build build-asan

test-asan: build-asan
	ctest --test-dir build-asan --output-on-failure -j2 --timeout 300

# Start-up, memory and CPU against a baseline Qt program, in a private Xvfb (minutes).
bench: build
	xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
	  build/bench/kestaluhr-bench build/pKestaluhr build/bench/baseline build/tests/window/tst_uhrrepaint

# The endurance runs: ten minutes each of simulation and live clock, 500 error
# boxes, and the conversion against its reference on 100 million texts under
# ASan/UBSan (about half an hour).
soak: build build-asan
	QTEST_FUNCTION_TIMEOUT=3600000 KESTALUHR_SOAK_SECONDS=600 KESTALUHR_SOAK_ERRORS=500 \
	  ctest --test-dir build -R tst_e2esoak --output-on-failure --timeout 3600
	QTEST_FUNCTION_TIMEOUT=3600000 KESTALUHR_CONVERSION_INPUTS=100000000 \
	  ctest --test-dir build-asan -R tst_integerconversion --output-on-failure --timeout 3600

# The program, its menu entry and icons under PREFIX (default /usr/local).
install: build
	cmake --install build --prefix $(PREFIX)

# A .deb in build/, with its dependencies on the Qt runtime declared.
package: build
	cd build && cpack --config CPackConfig.cmake

# The README's picture: the window showing 13:17 in the example mode, taken by the
# end-to-end session test.
screenshot: build
	KESTALUHR_SCREENSHOT=$(CURDIR)/docs/kestaluhr.png ctest --test-dir build -R tst_e2esession --output-on-failure

# How a newcomer meets the project: a fresh Debian 12 root, the project cloned into it,
# `make run` timed to the window and `make test` to green. Needs root and the mirror.
fresh-check:
	sh scripts/fresh-check.sh

clean:
	rm -rf build build-asan build-run
