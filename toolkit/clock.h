// Time in whole milliseconds, and the timers that tick on it. Timers are handed time; they never read a clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

using Millis = std::int64_t;

class Clock;

// Whether a timer is one of the program's own, found by name and listed, or the toolkit's, which
// ticks on the same clock but stays out of the program's sight.
enum class Listing {
    Listed,
    Unlisted,
};

class Timer {
public:
    using Handler = std::function<void()>;

    std::string const& name() const { return m_name; }
    Millis interval() const { return m_interval; }
    bool is_enabled() const { return m_enabled; }

    // Switching on an off timer schedules its first tick one interval later; switching on a
    // running timer changes nothing (its phase goes on); switching it off cancels the pending tick.
    void set_enabled(bool);
    void start() { set_enabled(true); }
    void stop() { set_enabled(false); }

    void set_on_tick(Handler handler) { m_on_tick = std::move(handler); }
    std::optional<Millis> due() const;

private:
    friend class Clock;
    Timer(Clock& clock, std::string name, Millis interval, Listing listing)
        : m_clock(clock)
        , m_name(std::move(name))
        , m_interval(interval)
        , m_listing(listing)
    {
    }

    Clock& m_clock;
    std::string m_name;
    Millis m_interval;
    Listing m_listing;
    bool m_enabled { false };
    Millis m_due { 0 };
    std::uint64_t m_order { 0 }; // when it was last switched on: ties at one due time go earliest first
    Handler m_on_tick;
};

enum class Lateness {
    CatchUp, // virtual time: every tick runs, each at its own moment
    Skip,    // real time: a timer that fell behind ticks once and keeps its cadence
};

class Clock {
public:
    Clock() = default;
    Clock(Clock const&) = delete;
    Clock& operator=(Clock const&) = delete;

    Millis now() const { return m_now; }

    Timer& add_timer(std::string name, Millis interval, Listing = Listing::Listed);
    // The timer is gone with its pending tick; nothing may hold it after this.
    void remove_timer(Timer&);
    // Only listed timers.
    Timer* find_timer(std::string const& name) const;
    std::vector<Timer*> timers() const;

    // Runs every tick due up to now + ms, one event each, in order of due time; then now = now + ms.
    void advance(Millis ms);
    // Runs the ticks due by the moment given (which must not lie in the past) and moves now there.
    void run_until(Millis moment, Lateness = Lateness::CatchUp);
    // The earliest pending tick, if any timer is on.
    std::optional<Millis> next_due() const;

    // Called after every tick, so a window can paint between events.
    void set_after_tick(std::function<void()> callback) { m_after_tick = std::move(callback); }

private:
    friend class Timer;
    Timer* earliest_due() const;

    Millis m_now { 0 };
    std::uint64_t m_next_order { 1 };
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::function<void()> m_after_tick;
};

}
