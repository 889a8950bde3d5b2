// The question draw: a question at random among those not drawn yet, its retry and the bank reset.
#pragma once

namespace app {
class Form1;
}

namespace quiz {

void Timer1_Timer(app::Form1&);
void Command1_Click(app::Form1&);

}
