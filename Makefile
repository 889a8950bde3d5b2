# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
BUILD_SANITIZE ?= build-sanitize
BUILD_FUZZ ?= build-fuzz
JOBS ?= $(shell nproc)

.PHONY: all deps-play deps-test build run test test-sanitize test-fuzz fuzz-long fuzz-build bench clean

all: build

# What playing needs, and what the tests add to it.
deps-play:
	scripts/install-deps play

deps-test:
	scripts/install-deps test

# Everything, the tests included.
build: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMO_TESTS=ON
	cmake --build $(BUILD) -j$(JOBS)

# The game alone. A new build folder leaves the tests out, since they need GoogleTest; one that
# has them already keeps them, so `make test` and `make run` can share it in either order.
run: deps-play
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DGELMO_TESTS=OFF)
	cmake --build $(BUILD) -j$(JOBS) --target gelmo
	./$(BUILD)/gelmo

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	$(MAKE) test-sanitize
	$(MAKE) test-fuzz

# The headless tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	cmake -S . -B $(BUILD_SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DGELMO_SANITIZE=ON
	cmake --build $(BUILD_SANITIZE) -j$(JOBS) --target gelmo_tests
	ctest --test-dir $(BUILD_SANITIZE) --output-on-failure -j$(JOBS) -L headless

# The fuzz target: libFuzzer with AddressSanitizer and UBSan (clang), for about 20 seconds.
test-fuzz: fuzz-build
	$(BUILD_FUZZ)/tests/fuzz/gelmo_fuzz -max_total_time=20 -max_len=16384 -artifact_prefix=$(BUILD_FUZZ)/ $(BUILD_FUZZ)/corpus

# The same fuzz target until 100 million events have been played.
fuzz-long: fuzz-build
	$(BUILD_FUZZ)/tests/fuzz/gelmo_fuzz -gelmo_events=100000000 -max_len=16384 -artifact_prefix=$(BUILD_FUZZ)/ $(BUILD_FUZZ)/corpus

fuzz-build: deps-test
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMO_FUZZ=ON -DGELMO_TESTS=OFF
	cmake --build $(BUILD_FUZZ) -j$(JOBS) --target gelmo_fuzz gelmo_fuzz_seeds
	$(BUILD_FUZZ)/tests/fuzz/gelmo_fuzz_seeds $(BUILD_FUZZ)/corpus

bench: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMO_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	bench/run

clean:
	rm -rf $(BUILD) $(BUILD_SANITIZE) $(BUILD_FUZZ)
