// The answer clicks and the right-answer and wrong-answer sequences.
#pragma once

namespace game {
struct Context;
}

namespace quiz {

void R1_Click(game::Context&);
void R2_Click(game::Context&);
void R3_Click(game::Context&);
void Timer7_Timer(game::Context&);
void Timer6_Timer(game::Context&);

}
