// libFuzzer target: each input is a stream of clicks, moves, keys and waits played against the
// game from the title screen on; a broken rule aborts with the event that broke it.
//
// Besides libFuzzer's own flags it takes -gelmo_events=N: stop cleanly once N events have been
// played over all inputs, for a long run with a fixed size.
#include "support/event_stream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace testing_support;

namespace {

struct Totals {
    std::uint64_t inputs { 0 };
    std::uint64_t events { 0 };
    std::uint64_t ticks { 0 };
    std::uint64_t program_runs { 0 };
    PlayProgress progress;
};

Totals totals;
std::uint64_t event_limit = 0;

void print_totals()
{
    std::fprintf(stderr,
        "gelmo_fuzz: %llu inputs, %llu events, %llu timer ticks, %llu program runs; %llu pairs matched, "
        "%llu end screens, %llu game-over screens, %llu new games\n",
        static_cast<unsigned long long>(totals.inputs), static_cast<unsigned long long>(totals.events),
        static_cast<unsigned long long>(totals.ticks), static_cast<unsigned long long>(totals.program_runs),
        static_cast<unsigned long long>(totals.progress.pairs_matched),
        static_cast<unsigned long long>(totals.progress.end_screens),
        static_cast<unsigned long long>(totals.progress.game_overs),
        static_cast<unsigned long long>(totals.progress.new_games));
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    constexpr char flag[] = "-gelmo_events=";
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], flag, sizeof flag - 1) == 0)
            event_limit = std::strtoull((*argv)[i] + sizeof flag - 1, nullptr, 10);
    }
    std::atexit(print_totals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    ByteChoices choices({ data, size });
    RandomPlay play(choices);
    auto failure = play.play(std::numeric_limits<std::uint64_t>::max());
    ++totals.inputs;
    totals.events += play.events();
    totals.ticks += play.ticks();
    totals.program_runs += play.program_runs();
    totals.progress += play.progress();
    if (failure) {
        std::fprintf(stderr, "gelmo_fuzz: event %llu (%s) broke a rule: %s\nthe events before it:\n%s",
            static_cast<unsigned long long>(failure->event_index), describe(failure->event).c_str(),
            failure->what.c_str(), failure->recent.c_str());
        std::abort();
    }
    if (event_limit && totals.events >= event_limit) {
        print_totals();
        std::fflush(stderr);
        // libFuzzer takes a plain exit inside the target for a fault, so leave without exit handlers.
        std::_Exit(0);
    }
    return 0;
}
