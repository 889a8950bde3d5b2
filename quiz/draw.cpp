// The question draw: a question at random among those not drawn yet, its retry and the bank reset.
#include "quiz/draw.h"

#include "app/form1.h"
#include "quiz/bank.h"

#include <cmath>
#include <string>
#include <string_view>

namespace quiz {

namespace {

std::string_view name_of(AnswerLabel label)
{
    switch (label) {
    case AnswerLabel::R1:
        return "R1";
    case AnswerLabel::R2:
        return "R2";
    case AnswerLabel::R3:
        return "R3";
    }
    return "R1";
}

// Every asked flag shown again, A(0) included, in index order.
void show_every_flag(app::Form1& f)
{
    for (int index = 0; index <= bank_size; ++index)
        f.label("A", index).show();
}

bool any_entry_left(app::Form1& f)
{
    for (int k = 1; k <= bank_size; ++k) {
        if (f.label("A", k).is_shown())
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

void Timer1_Timer(app::Form1& f)
{
    f.form().button("Command1").press();
}

void Command1_Click(app::Form1& f)
{
    f.timer("Timer1").stop();

    auto& contadorpreg = f.label("Contadorpreg");
    if (contadorpreg.number() == 100) {
        show_every_flag(f);
        contadorpreg.set_number(0);
        return;
    }

    // With every entry drawn and fewer than 100 answers counted, nothing would ever load again:
    // each draw would retry every 5 ms for the rest of the game. Offer the whole bank again instead.
    if (!any_entry_left(f))
        show_every_flag(f);

    f.random().reseed_from_clock();
    float const r = f.random().next_single();
    auto& label1 = f.label("Label1");
    label1.set_number(number_from(r));

    for (int k = 1; k <= bank_size; ++k) {
        auto& flag = f.label("A", k);
        if (label1.number() == k && !flag.is_shown()) {
            f.timer("Timer1").start();
            return;
        }
        if (label1.number() == k && flag.is_shown()) {
            flag.hide();
            Entry const& e = entry(k);
            f.label("Pregunta").set_caption(std::string(e.question));
            auto const rows = row_layout(k);
            for (std::size_t row = 0; row < rows.size(); ++row)
                f.label(name_of(rows[row])).set_top(row_tops[row]);
            f.label("R1").set_caption(std::string(e.r1));
            f.label("R2").set_caption(std::string(e.r2));
            f.label("R3").set_caption(std::string(e.r3));
            return;
        }
    }
}

}
