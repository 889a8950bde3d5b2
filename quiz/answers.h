// The answer clicks and the right-answer and wrong-answer sequences.
#pragma once

#include <string>

namespace game {
struct Context;
}

namespace quiz {

void R1_Click(game::Context&);
void R2_Click(game::Context&);
void R3_Click(game::Context&);
void Timer7_Timer(game::Context&);
void Timer6_Timer(game::Context&);

// What a wrong answer writes into the panel while its sequence runs.
std::string const& wrong_answer_message();

}
