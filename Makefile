# Entry points: every target runs the set-up first, so a fresh Debian machine needs nothing else.
JOBS ?= $(shell nproc)

.PHONY: setup demo test bench clean

setup:
	./scripts/setup

demo: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target nimbrel-demo
	./build/release/examples/nimbrel-demo out

test: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: setup
	cmake --preset release -DNIMBREL_BUILD_BENCH=ON
	cmake --build --preset release -j $(JOBS) --target run-benchmarks

clean:
	rm -rf build out
