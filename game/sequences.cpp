// The match and prize sequences, and the one sequence they share with the right answer.
#include "game/sequences.h"

#include "game/context.h"
#include "game/counters.h"

namespace game {

namespace {

struct Numbers {
    toolkit::Label& counter;
    toolkit::Timer& timer;
    long last_count;
    // What the end takes down besides "¡Bien!", and the message in its light panel with it.
    Group<toolkit::Control> const* panel;
    // The pairs of the run, counted at its end; a right answer counts none.
    int* run_pairs;
};

// The match and the right answer count in one counter: a tick of either timer counts on from the
// other's count, and whichever tick reaches 14 ends its own sequence only.
Numbers numbers_of(Context& c, Acknowledged kind)
{
    switch (kind) {
    case Acknowledged::Match:
        break;
    case Acknowledged::Prize:
        return { c.Contadortimer2, c.Timer2, 22, &c.prize_panel, &c.run_pairs.prize };
    case Acknowledged::RightAnswer:
        return { c.Contadortimer3, c.Timer7, 14, nullptr, nullptr };
    }
    return { c.Contadortimer3, c.Timer3, 14, nullptr, &c.run_pairs.match };
}

constexpr long bien_count = 2;

// Every pair that began or joined the run is counted once, at the run's end.
void count_run_pairs(Context& c, int& run_pairs)
{
    add_to(c.Contadordibujos, run_pairs);
    run_pairs = 0;
}

}

void acknowledge(Context& c, Acknowledged kind)
{
    Numbers const n = numbers_of(c, kind);
    count_up(n.counter);
    if (n.counter.number() == bien_count) {
        c.Bien.show();
        c.Timer1.start();
        return;
    }
    if (n.counter.number() != n.last_count)
        return;

    c.Bien.hide();
    // The prize's end shows the mascot as soon as its panel is down, the others after their draw
    // request; the backing labels go down even when the question panel or the pause menu stands on them.
    if (n.panel) {
        n.panel->hide();
        c.Pimbal.show();
    }
    n.timer.stop();
    n.counter.set_number(0);
    if (n.panel)
        c.Fondopregunta2.set_caption("");
    c.Timer1.start();
    if (!n.panel)
        c.Pimbal.show();
    if (n.run_pairs)
        count_run_pairs(c, *n.run_pairs);
    c.Timer5.start();
}

void Timer3_Timer(Context& c) { acknowledge(c, Acknowledged::Match); }

void Timer2_Timer(Context& c) { acknowledge(c, Acknowledged::Prize); }

}
