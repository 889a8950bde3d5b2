// The end check after the last pair, the end screen and its blinking stripes.
#include "game/end_screen.h"

#include "app/form1.h"
#include "game/candies.h"
#include "toolkit/colour.h"

namespace game {

namespace {

constexpr toolkit::Colour stripe_light = 0xFFC0C0;
constexpr toolkit::Colour stripe_dark = 0xC00000;

void count_up(toolkit::Label& counter)
{
    counter.set_number(counter.number() + 1);
}

void set_outer_stripes(app::Form1& f, toolkit::Colour colour)
{
    for (char const* name : { "Findibujos6", "Findibujos8", "Findibujos7", "Findibujos9" })
        f.label(name).set_back_colour(colour);
}

}

// The end check runs from the first sequence's end of a game, but counts only once every pair
// is counted; the counts are compared as text, as they are kept.
void Timer5_Timer(app::Form1& f)
{
    if (f.label("Contadordibujos").caption() != "60")
        return;
    f.control("Tapon").show();
    auto& counter = f.label("Contadortimer5");
    count_up(counter);
    if (counter.caption() != "10")
        return;

    f.control("Pimbal").hide();
    for (char const* name : { "Ayuda2", "findibujos", "Findibujos1", "Findibujos2", "Findibujos3", "Caramelos2",
             "Findibujos4", "Findibujos5", "Findibujos6", "Findibujos7", "Findibujos8", "Findibujos9" })
        f.control(name).show();
    f.timer("Timer5").stop();
    f.timer("Timer8").start();
    for (char const* name : { "Nuevojuego", "Finalsalir", "Label2jugar", "Label2salir", "Labeljugar", "Labelsalir" })
        f.control(name).show();
    counter.set_caption("0");
    // Shown above but counted last: nothing paints within a tick, so the screen comes up whole.
    recount_candies(f, f.label("Caramelos2"));
}

// One cycle of 46 ticks: the middle stripe alone light, then the four outer ones, then all dark.
// The colours are never reset, so a later screen starts from wherever this one stopped.
void Timer8_Timer(app::Form1& f)
{
    auto& counter = f.label("Contadortimer8");
    count_up(counter);
    switch (counter.number()) {
    case 5:
        f.label("Findibujos5").set_back_colour(stripe_light);
        break;
    case 20:
        set_outer_stripes(f, stripe_light);
        f.label("Findibujos5").set_back_colour(stripe_dark);
        break;
    case 35:
        set_outer_stripes(f, stripe_dark);
        break;
    case 50:
        counter.set_number(4);
        break;
    default:
        break;
    }
}

}
