// A day of play in virtual time, in one program run: the rules hold throughout and the heap stops
// growing once play has warmed up.
#include "support/event_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define GELMO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GELMO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef GELMO_ADDRESS_SANITIZER
// The sanitizer's allocator keeps the heap; its runtime tells how much is in use.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace testing_support;

namespace {

// Bytes the program holds on the heap right now.
std::size_t heap_in_use()
{
#ifdef GELMO_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

constexpr toolkit::Millis hour = 60 * 60 * 1000;

TEST(Soak, ADayOfPlayKeepsTheRulesAndItsMemory)
{
    constexpr std::uint64_t seed = 20240601;
    SeededChoices choices(seed);
    // One long program run: a child who never quits and takes its time. The randomized play test
    // checks the rules after every tick; a day of ticks is checked here after every event.
    RandomPlay play(choices, Quitting::Avoided, Checks::EveryEvent, Pace::Leisurely);
    auto play_until = [&](toolkit::Millis moment) {
        while (play.program_runs() == 1 && play.harness().clock.now() < moment) {
            if (auto failure = play.play(1000)) {
                ADD_FAILURE() << "seed " << seed << ", event " << failure->event_index << " ("
                              << describe(failure->event) << "): " << failure->what << "\nthe events before it:\n"
                              << failure->recent;
                return false;
            }
        }
        return true;
    };

    // An hour warms up every cache, string and table that play can reach.
    ASSERT_TRUE(play_until(1 * hour));
    std::size_t warm = heap_in_use();
    std::size_t highest = warm;
    for (int h = 2; h <= 24; ++h) {
        ASSERT_TRUE(play_until(h * hour));
        highest = std::max(highest, heap_in_use());
    }

    ASSERT_EQ(play.program_runs(), 1u) << "the game quit although the child never asked it to";
    // A few captions may still find a longer text than any before; a leak per event or per game
    // would be megabytes by now.
    EXPECT_LE(highest, warm + 64 * 1024) << "heap grew from " << warm << " to " << highest << " bytes";
    auto progress = play.progress();
    EXPECT_GE(progress.new_games, 1u);
    RecordProperty("events", std::to_string(play.events()));
    RecordProperty("ticks", std::to_string(play.ticks()));
    RecordProperty("heap_after_warm_up", std::to_string(warm));
    RecordProperty("heap_highest", std::to_string(highest));
    RecordProperty("new_games", std::to_string(progress.new_games));
}

}
