# The two commands of the README: `make run` and `make test`.
.PHONY: run test bench deps build clean

deps:
	./scripts/install-deps.sh

# The release preset builds the programs only; tests and benchmarks have presets of their own.
build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/bin/furrowbook

test: deps
	./scripts/run-tests.sh

# The benchmark programs, optimised, in build/bench/benchmarks/.
bench: deps
	cmake --preset bench
	cmake --build --preset bench

clean:
	rm -rf build
