// Writes seeded streams of play as byte files the fuzzer starts from, so that its first inputs
// already play whole games: gelmo_fuzz_seeds DIR [COUNT] [EVENTS].
#include "support/event_stream.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace testing_support;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [COUNT] [EVENTS]\n", argv[0]);
        return 2;
    }
    std::filesystem::path dir = argv[1];
    int count = argc > 2 ? std::atoi(argv[2]) : 16;
    std::uint64_t events = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 3000;
    std::filesystem::create_directories(dir);
    for (int seed = 1; seed <= count; ++seed) {
        SeededChoices seeded(static_cast<std::uint64_t>(seed));
        RecordingChoices recording(seeded);
        RandomPlay play(recording);
        if (auto failure = play.play(events)) {
            std::fprintf(stderr, "seed %d, event %llu (%s): %s\n", seed,
                static_cast<unsigned long long>(failure->event_index), describe(failure->event).c_str(), failure->what.c_str());
        }
        std::ofstream out(dir / ("seed-" + std::to_string(seed)), std::ios::binary);
        out.write(reinterpret_cast<char const*>(recording.bytes().data()), static_cast<std::streamsize>(recording.bytes().size()));
    }
    return 0;
}
