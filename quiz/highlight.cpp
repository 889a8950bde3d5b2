// Hover colours of the three answers.
#include "quiz/highlight.h"

#include "app/form1.h"
#include "toolkit/colour.h"

namespace quiz {

namespace {

constexpr toolkit::Colour navy = 0x800000;
constexpr toolkit::Colour purple = 0xC000C0;
// The pause-menu items share the backing labels with the answers, so those surfaces rest them too.
constexpr toolkit::Colour item_rest = 0xC00000;

void colour(app::Form1& f, char const* name, toolkit::Colour c)
{
    f.label(name).set_fore_colour(c);
}

}

void R1_MouseMove(app::Form1& f)
{
    colour(f, "R2", navy);
    colour(f, "R3", navy);
    colour(f, "R1", purple);
}

void R2_MouseMove(app::Form1& f)
{
    colour(f, "R1", navy);
    colour(f, "R3", navy);
    colour(f, "R2", purple);
}

void R3_MouseMove(app::Form1& f)
{
    colour(f, "R2", navy);
    colour(f, "R1", navy);
    colour(f, "R3", purple);
}

void Pregunta_MouseMove(app::Form1& f)
{
    colour(f, "R1", navy);
    colour(f, "R2", navy);
    colour(f, "R3", navy);
}

void Fondopregunta1_MouseMove(app::Form1& f)
{
    colour(f, "R1", navy);
    colour(f, "R2", navy);
    colour(f, "R3", navy);
    colour(f, "Pimbal5", item_rest);
    colour(f, "Pimbal4", item_rest);
    colour(f, "Pimbal3", item_rest);
}

void Fondopregunta2_MouseMove(app::Form1& f)
{
    colour(f, "R1", navy);
    colour(f, "R2", navy);
    colour(f, "R3", navy);
    colour(f, "Pimbal5", item_rest);
    colour(f, "Pimbal4", item_rest);
    colour(f, "Pimbal3", item_rest);
}

}
