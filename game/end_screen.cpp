// The end check after the last pair, the end screen and its blinking stripes.
#include "game/end_screen.h"

#include "game/candies.h"
#include "game/context.h"
#include "game/counters.h"
#include "game/palette.h"

namespace game {

namespace {

void set_outer_stripes(Context& c, toolkit::Colour colour)
{
    for (toolkit::Label& stripe : c.outer_stripes)
        stripe.set_back_colour(colour);
}

}

// The end check runs from the first sequence's end of a game, but counts only once every pair
// is counted; the counts are compared as text, as they are kept.
void Timer5_Timer(Context& c)
{
    if (c.Contadordibujos.caption() != "60")
        return;
    c.Tapon.show();
    count_up(c.Contadortimer5);
    if (c.Contadortimer5.caption() != "10")
        return;

    c.Pimbal.hide();
    c.end_frame.show();
    c.Findibujos1.show();
    c.Findibujos2.show();
    c.Findibujos3.show();
    c.Caramelos2.show();
    c.Findibujos4.show();
    c.stripes.show();
    c.Timer5.stop();
    c.Timer8.start();
    c.end_screen_buttons.show();
    c.Contadortimer5.set_caption("0");
    // Shown above but counted last: nothing paints within a tick, so the screen comes up whole.
    recount_candies(c, c.Caramelos2);
}

// One cycle of 46 ticks: the middle stripe alone light, then the four outer ones, then all dark.
// The colours are never reset, so a later screen starts from wherever this one stopped.
void Timer8_Timer(Context& c)
{
    count_up(c.Contadortimer8);
    switch (c.Contadortimer8.number()) {
    case 5:
        c.Findibujos5.set_back_colour(palette::light_blue);
        break;
    case 20:
        set_outer_stripes(c, palette::light_blue);
        c.Findibujos5.set_back_colour(palette::dark_blue);
        break;
    case 35:
        set_outer_stripes(c, palette::dark_blue);
        break;
    case 50:
        c.Contadortimer8.set_number(4);
        break;
    default:
        break;
    }
}

}
