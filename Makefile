# The front door: `make run` and `make test` set up what is missing, then build.
.PHONY: all setup build run test test-asan clean

BUILD_TYPE ?= RelWithDebInfo

all: build

setup:
	@sh scripts/setup.sh

build: setup
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build

run: build
	@xdpyinfo >/dev/null 2>&1 || { echo "make run: no X display to show the clock on (DISPLAY='$$DISPLAY'); start it from a desktop session." >&2; exit 1; }
	./build/pKestaluhr

# The whole suite, then again with AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --test-dir build --output-on-failure -j2
	$(MAKE) --no-print-directory test-asan

test-asan: setup
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTALUHR_SANITIZE=ON
	cmake --build build-asan
	ctest --test-dir build-asan --output-on-failure -j2

clean:
	rm -rf build build-asan
