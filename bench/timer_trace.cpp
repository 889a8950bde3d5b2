// The game in the real window, as the program runs it, with every tick of the countdown and of
// the sequences timed against its schedule. On quitting (or SIGTERM) it prints, per kind of
// timer, how late the ticks ran: p50, p99 and the worst, in milliseconds.
#include "app/embedded.h"
#include "app/form1.h"
#include "app/typefaces.h"
#include "game/attempts.h"
#include "game/sequences.h"
#include "quiz/answers.h"
#include "toolkit/random.h"
#include "toolkit/sdl/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

struct Tick {
    toolkit::Millis scheduled; // on the clock's own time line
    toolkit::Millis ran;       // the clock's reading when the tick ran
    Steady::time_point at;     // the same moment, finer
};

class TickTrace {
public:
    // Times every tick of the timer before the game's handler runs it, as the handler table would.
    void watch(app::Form1& form1, char const* timer_name, void (*handler)(game::Context&), std::string kind)
    {
        toolkit::Timer& timer = form1.form().timer(timer_name);
        auto& ticks = m_ticks[kind];
        timer.set_on_tick([&form1, &timer, &ticks, handler] {
            // The clock has already set the next due time one interval on, before the handler.
            toolkit::Millis scheduled = timer.due().value_or(0) - timer.interval();
            ticks.push_back({ scheduled, form1.clock().now(), Steady::now() });
            handler(form1.context());
        });
    }

    void report() const
    {
        // The steady clock and the game's clock differ by the moment the loop started: taken
        // from the tick that ran closest to its schedule, so lateness here is never below 0.
        double offset_ms = 1e300;
        for (auto const& [kind, ticks] : m_ticks) {
            for (auto const& tick : ticks)
                offset_ms = std::min(offset_ms, steady_ms(tick) - static_cast<double>(tick.scheduled));
        }
        for (auto const& [kind, ticks] : m_ticks) {
            if (ticks.empty())
                continue;
            std::vector<double> fine;
            std::vector<double> coarse;
            for (auto const& tick : ticks) {
                fine.push_back(steady_ms(tick) - static_cast<double>(tick.scheduled) - offset_ms);
                coarse.push_back(static_cast<double>(tick.ran - tick.scheduled));
            }
            std::printf("%s ticks %zu late_ms p50 %.2f p99 %.2f max %.2f clock_ms p50 %.0f p99 %.0f max %.0f\n",
                kind.c_str(), ticks.size(), percentile(fine, 50), percentile(fine, 99), percentile(fine, 100),
                percentile(coarse, 50), percentile(coarse, 99), percentile(coarse, 100));
        }
        std::fflush(stdout);
    }

private:
    static double steady_ms(Tick const& tick)
    {
        return std::chrono::duration<double, std::milli>(tick.at.time_since_epoch()).count();
    }

    static double percentile(std::vector<double> values, int p)
    {
        std::sort(values.begin(), values.end());
        std::size_t index = (values.size() - 1) * static_cast<std::size_t>(p) / 100;
        return values[index];
    }

    std::map<std::string, std::vector<Tick>> m_ticks;
};

}

int main()
{
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts(app::typefaces());
    toolkit::sdl::ImageLibrary images(app::embedded_file, app::let_go_of_embedded);
    toolkit::SystemRandom random;
    app::Form1 form1(clock, fonts, random);

    TickTrace trace;
    trace.watch(form1, "Timer4", game::Timer4_Timer, "countdown");
    trace.watch(form1, "Timer3", game::Timer3_Timer, "sequences");
    trace.watch(form1, "Timer2", game::Timer2_Timer, "sequences");
    trace.watch(form1, "Timer7", quiz::Timer7_Timer, "sequences");
    trace.watch(form1, "Timer6", quiz::Timer6_Timer, "sequences");

    int status = toolkit::sdl::run_window(form1.form(), fonts, images, { "gelmo_timer_trace", "program.ico" });
    trace.report();
    return status;
}
