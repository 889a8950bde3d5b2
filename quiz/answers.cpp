// The answer clicks and the right-answer and wrong-answer sequences.
#include "quiz/answers.h"

#include "game/board.h"
#include "game/context.h"
#include "game/counters.h"
#include "game/sequences.h"

#include <string>

namespace quiz {

std::string const& wrong_answer_message()
{
    // Two phrases placed inside the panel by their runs of spaces under the label's word wrap.
    static std::string const message
        = std::string(64, ' ') + "¡Has fallado y has perdido" + std::string(23, ' ') + "3 caramelos!";
    return message;
}

namespace {

// Both wrong answers: the clicked answer is hidden first, then the other two.
void wrong_answer(game::Context& c, toolkit::Label& clicked, toolkit::Label& second, toolkit::Label& third)
{
    clicked.hide();
    second.hide();
    third.hide();
    c.Pregunta.hide();
    c.fallo.hide();
    c.Tiempo.hide();
    c.B.set_number(0);
    c.Timer6.start();
    c.Tapon.hide();
    game::add_to(c.Caramelosfallo, 3);
    game::count_up(c.Contadorpreg);
    game::clear_selection_borders(c);
}

}

void R1_Click(game::Context& c)
{
    c.R1.hide();
    c.R2.hide();
    c.R3.hide();
    c.Pregunta.hide();
    c.backing_labels.hide();
    c.fallo.hide();
    c.Tiempo.hide();
    c.B.set_number(0);
    c.Timer7.start();
    c.Tapon.hide();
    game::count_up(c.Contadorpreg);
    game::clear_selection_borders(c);
}

void R2_Click(game::Context& c) { wrong_answer(c, c.R2, c.R1, c.R3); }

void R3_Click(game::Context& c) { wrong_answer(c, c.R3, c.R1, c.R2); }

// The match sequence's steps with its own timer and no pair to count, in the counter it shares.
void Timer7_Timer(game::Context& c) { game::acknowledge(c, game::Acknowledged::RightAnswer); }

void Timer6_Timer(game::Context& c)
{
    game::count_up(c.Contadortimer6);
    if (c.Contadortimer6.number() == 2) {
        c.R2.hide();
        c.R1.hide();
        c.R3.hide();
        c.Pregunta.hide();
        c.Fondopregunta2.set_caption(wrong_answer_message());
        return;
    }
    if (c.Contadortimer6.number() == 32) {
        c.R2.hide();
        c.R1.hide();
        c.R3.hide();
        c.Pregunta.hide();
        c.backing_labels.hide();
        c.Fondopregunta2.set_caption("");
        c.Timer6.stop();
        c.Timer1.start();
        c.Timer9.start();
        c.Contadortimer6.set_number(0);
        c.Pimbal.show();
    }
}

}
