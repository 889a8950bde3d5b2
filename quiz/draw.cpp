// The question draw: a question at random among those not drawn yet, its retry and the bank reset.
#include "quiz/draw.h"

#include "app/form1.h"

namespace quiz {

void Timer1_Timer(app::Form1&)
{
}

void Command1_Click(app::Form1&)
{
}

}
