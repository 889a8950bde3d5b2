// Hover colours of the three answers.
#include "quiz/highlight.h"

#include "app/form1.h"

namespace quiz {

void R1_MouseMove(app::Form1&)
{
}

void R2_MouseMove(app::Form1&)
{
}

void R3_MouseMove(app::Form1&)
{
}

void Pregunta_MouseMove(app::Form1&)
{
}

void Fondopregunta1_MouseMove(app::Form1&)
{
}

void Fondopregunta2_MouseMove(app::Form1&)
{
}

}
