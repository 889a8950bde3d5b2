// The answer clicks and the right-answer and wrong-answer sequences.
#include "quiz/answers.h"

#include "app/form1.h"
#include "game/board.h"

#include <array>
#include <string>

namespace quiz {

namespace {

// Two phrases placed inside the panel by their runs of spaces under the label's word wrap.
std::string const wrong_answer_message
    = std::string(64, ' ') + "¡Has fallado y has perdido" + std::string(23, ' ') + "3 caramelos!";

void add_to(app::Form1& f, char const* counter, long amount)
{
    auto& label = f.label(counter);
    label.set_number(label.number() + amount);
}

// Both wrong answers: the clicked answer is hidden first, then the other two.
void wrong_answer(app::Form1& f, std::array<char const*, 3> answers_in_hiding_order)
{
    for (char const* answer : answers_in_hiding_order)
        f.control(answer).hide();
    f.control("Pregunta").hide();
    f.control("fallo").hide();
    f.control("Tiempo").hide();
    f.label("B").set_number(0);
    f.timer("Timer6").start();
    f.control("Tapon").hide();
    add_to(f, "Caramelosfallo", 3);
    add_to(f, "Contadorpreg", 1);
    game::clear_selection_borders(f);
}

}

void R1_Click(app::Form1& f)
{
    f.control("R1").hide();
    f.control("R2").hide();
    f.control("R3").hide();
    f.control("Pregunta").hide();
    f.control("Fondopregunta1").hide();
    f.control("Fondopregunta2").hide();
    f.control("fallo").hide();
    f.control("Tiempo").hide();
    f.label("B").set_number(0);
    f.timer("Timer7").start();
    f.control("Tapon").hide();
    add_to(f, "Contadorpreg", 1);
    game::clear_selection_borders(f);
}

void R2_Click(app::Form1& f) { wrong_answer(f, { "R2", "R1", "R3" }); }

void R3_Click(app::Form1& f) { wrong_answer(f, { "R3", "R1", "R2" }); }

// Counts in Contadortimer3, which the match sequence shares: whichever tick reaches 14 ends its
// own sequence and the other counts on from 0.
void Timer7_Timer(app::Form1& f)
{
    auto& counter = f.label("Contadortimer3");
    counter.set_number(counter.number() + 1);
    if (counter.number() == 2) {
        f.control("Bien").show();
        f.timer("Timer1").start();
        return;
    }
    if (counter.number() == 14) {
        f.control("Bien").hide();
        f.timer("Timer7").stop();
        counter.set_number(0);
        f.timer("Timer1").start();
        f.control("Pimbal").show();
        f.timer("Timer5").start();
    }
}

void Timer6_Timer(app::Form1& f)
{
    auto& counter = f.label("Contadortimer6");
    counter.set_number(counter.number() + 1);
    if (counter.number() == 2) {
        f.control("R2").hide();
        f.control("R1").hide();
        f.control("R3").hide();
        f.control("Pregunta").hide();
        f.label("Fondopregunta2").set_caption(wrong_answer_message);
        return;
    }
    if (counter.number() == 32) {
        f.control("R2").hide();
        f.control("R1").hide();
        f.control("R3").hide();
        f.control("Pregunta").hide();
        f.control("Fondopregunta1").hide();
        f.control("Fondopregunta2").hide();
        f.label("Fondopregunta2").set_caption("");
        f.timer("Timer6").stop();
        f.timer("Timer1").start();
        f.timer("Timer9").start();
        counter.set_number(0);
        f.control("Pimbal").show();
    }
}

}
