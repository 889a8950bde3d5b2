// The headless game core: events a second through the window's dispatch path, and a whole
// scripted game on the virtual clock.
#include "game/board.h"
#include "support/event_stream.h"
#include "support/game_harness.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace testing_support;

namespace {

// A stream recorded once from the seeded generator: replayed on a fresh game it plays the same
// games, and the benchmark times the game alone, not the generator.
std::vector<Event> const& recorded_stream()
{
    static std::vector<Event> const events = [] {
        SeededChoices choices(1);
        EventStream stream(choices, Quitting::Avoided);
        GameHarness h;
        std::vector<Event> recorded;
        for (int i = 0; i < 200'000; ++i) {
            recorded.push_back(stream.next(h.form()));
            apply(recorded.back(), h);
        }
        return recorded;
    }();
    return events;
}

// Input events and timer ticks: each is one event the loop hands to the game.
void BM_HeadlessEvents(benchmark::State& state)
{
    auto const& events = recorded_stream();
    std::uint64_t inputs = 0;
    std::uint64_t ticks = 0;
    toolkit::Millis virtual_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<GameHarness>();
        std::uint64_t run_ticks = 0;
        h->clock.set_after_tick([&run_ticks] { ++run_ticks; });
        state.ResumeTiming();
        for (auto const& event : events)
            apply(event, *h);
        state.PauseTiming();
        inputs += events.size();
        ticks += run_ticks;
        virtual_ms += h->clock.now();
        h.reset();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["events/s"] = Counter(static_cast<double>(inputs + ticks), Counter::kIsRate);
    state.counters["inputs/s"] = Counter(static_cast<double>(inputs), Counter::kIsRate);
    state.counters["ticks/input"] = static_cast<double>(ticks) / static_cast<double>(inputs);
    state.counters["virtual_h/run"] = static_cast<double>(virtual_ms) / 3.6e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessEvents)->Unit(benchmark::kMillisecond);

// From the title to the end screen: every pair matched, each after the last one's sequence.
void BM_WholeScriptedGame(benchmark::State& state)
{
    toolkit::Millis game_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<GameHarness>();
        state.ResumeTiming();
        h->start_board();
        for (auto const& pair : game::pairs) {
            h->click(pair.tile);
            h->click(pair.partner());
            h->advance(pair.is_prize ? 1400 : 900);
        }
        h->advance(1000);
        state.PauseTiming();
        if (!h->shown("Findibujos1") || h->caption("Caramelos2") != "360")
            state.SkipWithError("the scripted game did not end on the end screen with 360 candies");
        game_ms = h->clock.now();
        h.reset();
        state.ResumeTiming();
    }
    state.counters["virtual_s"] = static_cast<double>(game_ms) / 1000.0;
}
BENCHMARK(BM_WholeScriptedGame)->Unit(benchmark::kMicrosecond);

}
