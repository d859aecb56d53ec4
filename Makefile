# The two commands of the README: `make run` and `make test`.
.PHONY: run test deps build clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/bin/furrowbook

test: deps
	./scripts/run-tests.sh

clean:
	rm -rf build
