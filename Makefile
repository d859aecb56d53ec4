# The two commands of the README: `make run` and `make test`.
.PHONY: run test bench build clean

# Each command installs its own group of packages: running needs fewer than testing.
# The release preset builds the programs only; tests and benchmarks have presets of their own.
build:
	./scripts/install-deps.sh run
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/bin/furrowbook

test:
	./scripts/install-deps.sh test
	./scripts/run-tests.sh

# The benchmark programs, optimised, in build/bench/benchmarks/.
bench:
	./scripts/install-deps.sh bench
	cmake --preset bench
	cmake --build --preset bench

clean:
	rm -rf build
