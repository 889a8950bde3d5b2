# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
BUILD_SANITIZE ?= build-sanitize
BUILD_FUZZ ?= build-fuzz
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize test-fuzz fuzz-long fuzz-build bench clean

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
	$(MAKE) test-fuzz

# The headless tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD_SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DGELMO_SANITIZE=ON
	cmake --build $(BUILD_SANITIZE) -j$(JOBS) --target gelmo_tests
	ctest --test-dir $(BUILD_SANITIZE) --output-on-failure -j$(JOBS) -L headless

# The fuzz target: libFuzzer with AddressSanitizer and UBSan (clang), for about 20 seconds.
test-fuzz: fuzz-build
	$(BUILD_FUZZ)/tests/fuzz/gelmo_fuzz -max_total_time=20 -max_len=16384 -artifact_prefix=$(BUILD_FUZZ)/ $(BUILD_FUZZ)/corpus

# The same fuzz target until 100 million events have been played.
fuzz-long: fuzz-build
	$(BUILD_FUZZ)/tests/fuzz/gelmo_fuzz -gelmo_events=100000000 -max_len=16384 -artifact_prefix=$(BUILD_FUZZ)/ $(BUILD_FUZZ)/corpus

fuzz-build: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMO_FUZZ=ON -DGELMO_TESTS=OFF
	cmake --build $(BUILD_FUZZ) -j$(JOBS) --target gelmo_fuzz gelmo_fuzz_seeds
	$(BUILD_FUZZ)/tests/fuzz/gelmo_fuzz_seeds $(BUILD_FUZZ)/corpus

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMO_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	bench/run

clean:
	rm -rf $(BUILD) $(BUILD_SANITIZE) $(BUILD_FUZZ)
