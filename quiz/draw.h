// The question draw: a question at random among those not drawn yet, its retry and the bank reset.
#pragma once

namespace game {
struct Context;
}

namespace quiz {

void Timer1_Timer(game::Context&);
void Command1_Click(game::Context&);

}
