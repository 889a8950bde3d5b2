// The match and prize sequences that acknowledge a matched pair.
#include "game/sequences.h"

#include "game/context.h"

namespace game {

namespace {

void count_up(toolkit::Label& counter)
{
    counter.set_number(counter.number() + 1);
}

// Every pair that began or joined the run is counted once, at the run's end.
void count_run_pairs(Context& c, int& run_pairs)
{
    c.Contadordibujos.set_number(c.Contadordibujos.number() + run_pairs);
    run_pairs = 0;
}

}

void Timer3_Timer(Context& c)
{
    // Shared with the right-answer sequence: a tick of either timer counts on from the other's count.
    count_up(c.Contadortimer3);

    if (c.Contadortimer3.number() == 2) {
        c.Bien.show();
        c.Timer1.start();
        return;
    }
    if (c.Contadortimer3.number() == 14) {
        c.Bien.hide();
        c.Timer3.stop();
        c.Contadortimer3.set_number(0);
        c.Timer1.start();
        c.Pimbal.show();
        count_run_pairs(c, c.run_pairs.match);
        c.Timer5.start();
    }
}

void Timer2_Timer(Context& c)
{
    count_up(c.Contadortimer2);

    if (c.Contadortimer2.number() == 2) {
        c.Bien.show();
        c.Timer1.start();
        return;
    }
    if (c.Contadortimer2.number() == 22) {
        c.Bien.hide();
        // The backing labels go down even when the question panel or the pause menu stands on them.
        c.prize_panel.hide();
        c.Pimbal.show();
        c.Timer2.stop();
        c.Contadortimer2.set_number(0);
        c.Fondopregunta2.set_caption("");
        c.Timer1.start();
        count_run_pairs(c, c.run_pairs.prize);
        c.Timer5.start();
    }
}

}
