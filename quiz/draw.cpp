// The question draw: a question at random among those not drawn yet, its retry and the bank reset.
#include "quiz/draw.h"

#include "game/context.h"
#include "quiz/bank.h"

#include <cmath>
#include <string>

namespace quiz {

namespace {

toolkit::Label& answer(game::Context& c, AnswerLabel label)
{
    switch (label) {
    case AnswerLabel::R1:
        return c.R1;
    case AnswerLabel::R2:
        return c.R2;
    case AnswerLabel::R3:
        return c.R3;
    }
    return c.R1;
}

// Every asked flag shown again, A(0) included, in index order.
void show_every_flag(game::Context& c)
{
    for (int index = 0; index <= bank_size; ++index)
        c.A[index].show();
}

bool any_entry_left(game::Context& c)
{
    for (int k = 1; k <= bank_size; ++k) {
        if (c.A[k].is_shown())
            return true;
    }
    return false;
}

// The whole part of r x 100, plus 1. A float's 24 bits times the 7 of 100 fit in a double, so the
// product is exact: the largest float below 1 gives 99.999994, hence 100, where a float product
// would round to 100.0 and give 101.
long number_from(float r)
{
    return static_cast<long>(std::floor(static_cast<double>(r) * 100.0)) + 1;
}

}

void Timer1_Timer(game::Context& c)
{
    c.Command1.press();
}

void Command1_Click(game::Context& c)
{
    c.Timer1.stop();

    if (c.Contadorpreg.number() == 100) {
        show_every_flag(c);
        c.Contadorpreg.set_number(0);
        return;
    }

    // With every entry drawn and fewer than 100 answers counted, nothing would ever load again:
    // each draw would retry every 5 ms for the rest of the game. Offer the whole bank again instead.
    if (!any_entry_left(c))
        show_every_flag(c);

    c.random.reseed_from_clock();
    float const r = c.random.next_single();
    c.Label1.set_number(number_from(r));

    for (int k = 1; k <= bank_size; ++k) {
        auto& flag = c.A[k];
        if (c.Label1.number() == k && !flag.is_shown()) {
            c.Timer1.start();
            return;
        }
        if (c.Label1.number() == k && flag.is_shown()) {
            flag.hide();
            Entry const& e = entry(k);
            c.Pregunta.set_caption(std::string(e.question));
            auto const rows = row_layout(k);
            for (std::size_t row = 0; row < rows.size(); ++row)
                answer(c, rows[row]).set_top(row_tops[row]);
            c.R1.set_caption(std::string(e.r1));
            c.R2.set_caption(std::string(e.r2));
            c.R3.set_caption(std::string(e.r3));
            return;
        }
    }
}

}
