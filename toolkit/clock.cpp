// Timers on a clock of whole milliseconds.
#include "toolkit/clock.h"

namespace toolkit {

void Timer::set_enabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        m_due = m_clock.now() + m_interval;
        m_order = m_clock.m_next_order++;
    }
}

std::optional<Millis> Timer::due() const
{
    if (!m_enabled)
        return {};
    return m_due;
}

Timer& Clock::add_timer(std::string name, Millis interval, Listing listing)
{
    m_timers.push_back(std::unique_ptr<Timer>(new Timer(*this, std::move(name), interval, listing)));
    return *m_timers.back();
}

void Clock::remove_timer(Timer& timer)
{
    std::erase_if(m_timers, [&timer](auto const& owned) { return owned.get() == &timer; });
}

Timer* Clock::find_timer(std::string const& name) const
{
    for (auto const& timer : m_timers) {
        if (timer->m_listing == Listing::Listed && timer->name() == name)
            return timer.get();
    }
    return nullptr;
}

std::vector<Timer*> Clock::timers() const
{
    std::vector<Timer*> result;
    for (auto const& timer : m_timers) {
        if (timer->m_listing == Listing::Listed)
            result.push_back(timer.get());
    }
    return result;
}

Timer* Clock::earliest_due() const
{
    Timer* earliest = nullptr;
    for (auto const& timer : m_timers) {
        if (!timer->m_enabled)
            continue;
        if (!earliest || timer->m_due < earliest->m_due
            || (timer->m_due == earliest->m_due && timer->m_order < earliest->m_order))
            earliest = timer.get();
    }
    return earliest;
}

std::optional<Millis> Clock::next_due() const
{
    if (auto* timer = earliest_due())
        return timer->m_due;
    return {};
}

void Clock::advance(Millis ms) { run_until(m_now + ms); }

void Clock::run_until(Millis moment, Lateness lateness)
{
    // In real time the handlers run now, late or not, so timers they switch on count from now.
    if (lateness == Lateness::Skip && moment > m_now)
        m_now = moment;
    while (auto* timer = earliest_due()) {
        if (timer->m_due > moment)
            break;
        if (timer->m_due > m_now)
            m_now = timer->m_due;
        // The next tick is scheduled before the handler runs, so a handler that switches its
        // own timer off, or off and on again, has the last word.
        timer->m_due += timer->m_interval;
        if (lateness == Lateness::Skip && timer->m_due <= moment) {
            Millis behind = moment - timer->m_due;
            timer->m_due += (behind / timer->m_interval + 1) * timer->m_interval;
        }
        if (timer->m_on_tick)
            timer->m_on_tick();
        if (m_after_tick)
            m_after_tick();
    }
    if (moment > m_now)
        m_now = moment;
}

}
