// The match and prize sequences that acknowledge a matched pair.
#include "game/sequences.h"

#include "app/form1.h"

namespace game {

namespace {

void count_up(toolkit::Label& counter)
{
    counter.set_number(counter.number() + 1);
}

// Every pair that began or joined the run is counted once, at the run's end.
void count_run_pairs(app::Form1& f, int& run_pairs)
{
    auto& contadordibujos = f.label("Contadordibujos");
    contadordibujos.set_number(contadordibujos.number() + run_pairs);
    run_pairs = 0;
}

}

void Timer3_Timer(app::Form1& f)
{
    // Shared with the right-answer sequence: a tick of either timer counts on from the other's count.
    auto& counter = f.label("Contadortimer3");
    count_up(counter);

    if (counter.number() == 2) {
        f.control("Bien").show();
        f.timer("Timer1").start();
        return;
    }
    if (counter.number() == 14) {
        f.control("Bien").hide();
        f.timer("Timer3").stop();
        counter.set_number(0);
        f.timer("Timer1").start();
        f.control("Pimbal").show();
        count_run_pairs(f, f.run_pairs().match);
        f.timer("Timer5").start();
    }
}

void Timer2_Timer(app::Form1& f)
{
    auto& counter = f.label("Contadortimer2");
    count_up(counter);

    if (counter.number() == 2) {
        f.control("Bien").show();
        f.timer("Timer1").start();
        return;
    }
    if (counter.number() == 22) {
        f.control("Bien").hide();
        // The backing labels go down even when the question panel or the pause menu stands on them.
        f.control("Fondopregunta1").hide();
        f.control("Fondopregunta2").hide();
        f.control("premio1").hide();
        f.control("PREMIO2").hide();
        f.control("Mellu").hide();
        f.control("Pimbal").show();
        f.timer("Timer2").stop();
        counter.set_number(0);
        f.label("Fondopregunta2").set_caption("");
        f.timer("Timer1").start();
        count_run_pairs(f, f.run_pairs().prize);
        f.timer("Timer5").start();
    }
}

}
