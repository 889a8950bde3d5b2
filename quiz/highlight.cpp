// Hover colours of the three answers.
#include "quiz/highlight.h"

#include "game/context.h"
#include "toolkit/colour.h"

namespace quiz {

namespace {

constexpr toolkit::Colour navy = 0x800000;
constexpr toolkit::Colour purple = 0xC000C0;
// The pause-menu items share the backing labels with the answers, so those surfaces rest them too.
constexpr toolkit::Colour item_rest = 0xC00000;

}

// The handlers in this file set the colours outright instead of remembering which answer was lit,
// so moving straight from one answer to another leaves a single purple one.
void R1_MouseMove(game::Context& c)
{
    c.R2.set_fore_colour(navy);
    c.R3.set_fore_colour(navy);
    c.R1.set_fore_colour(purple);
}

void R2_MouseMove(game::Context& c)
{
    c.R1.set_fore_colour(navy);
    c.R3.set_fore_colour(navy);
    c.R2.set_fore_colour(purple);
}

void R3_MouseMove(game::Context& c)
{
    c.R2.set_fore_colour(navy);
    c.R1.set_fore_colour(navy);
    c.R3.set_fore_colour(purple);
}

// The question text is no choice, so moving onto it puts out whichever answer was lit; the
// pause-menu items are left as they are here.
void Pregunta_MouseMove(game::Context& c)
{
    c.R1.set_fore_colour(navy);
    c.R2.set_fore_colour(navy);
    c.R3.set_fore_colour(navy);
}

// Leaving an answer for the panel around it arrives here, and this is what clears a purple left
// behind.
void Fondopregunta1_MouseMove(game::Context& c)
{
    c.R1.set_fore_colour(navy);
    c.R2.set_fore_colour(navy);
    c.R3.set_fore_colour(navy);
    c.Pimbal5.set_fore_colour(item_rest);
    c.Pimbal4.set_fore_colour(item_rest);
    c.Pimbal3.set_fore_colour(item_rest);
}

// Same resets as for the other panel surface, since the pointer can leave an answer across either
// one.
void Fondopregunta2_MouseMove(game::Context& c)
{
    c.R1.set_fore_colour(navy);
    c.R2.set_fore_colour(navy);
    c.R3.set_fore_colour(navy);
    c.Pimbal5.set_fore_colour(item_rest);
    c.Pimbal4.set_fore_colour(item_rest);
    c.Pimbal3.set_fore_colour(item_rest);
}

}
