// The answer clicks and the right-answer and wrong-answer sequences.
#include "quiz/answers.h"

#include "app/form1.h"

namespace quiz {

void R1_Click(app::Form1&)
{
}

void R2_Click(app::Form1&)
{
}

void R3_Click(app::Form1&)
{
}

void Timer7_Timer(app::Form1&)
{
}

void Timer6_Timer(app::Form1&)
{
}

}
