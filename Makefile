# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
BUILD_SANITIZE ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize bench clean

all: build

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/gelmo

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	$(MAKE) test-sanitize

# The headless tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD_SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DGELMO_SANITIZE=ON
	cmake --build $(BUILD_SANITIZE) -j$(JOBS) --target gelmo_tests
	ctest --test-dir $(BUILD_SANITIZE) --output-on-failure -j$(JOBS) -L headless

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMO_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	bench/run

clean:
	rm -rf $(BUILD) $(BUILD_SANITIZE)
