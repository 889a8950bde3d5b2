// The mascot's pause menu and the rules panel it opens.
#include "game/pause_menu.h"

#include "app/form1.h"
#include "game/candies.h"

namespace game {

// The menu pauses nothing: every timer runs on under it.
void Pimbal_Click(app::Form1& f)
{
    f.control("Pimbal").hide();
    f.control("Tapon").show();
    recount_candies(f, f.label("Caramelos"));
    for (char const* name : { "Fondopregunta1", "Fondopregunta2", "Pimbal1", "Caramelos", "Pimbal2", "Pimbal3", "Pimbal4", "Pimbal5" })
        f.control(name).show();
}

// The menu's items stay shown beneath the rules panel, which covers them.
void Pimbal3_Click(app::Form1& f)
{
    f.control("Tapon").show();
    f.control("Ayuda2").show();
    f.control("Ayuda").show();
    f.control("Ayuda4").show();
}

// Tapon stays up: the board waits for "Continuar jugando".
void Ayuda4_Click(app::Form1& f)
{
    f.control("Ayuda4").hide();
    f.control("Ayuda").hide();
    f.control("Ayuda2").hide();
}

// The backing labels go down whatever else stands on them; a question under the menu stays.
void Pimbal4_Click(app::Form1& f)
{
    for (char const* name : { "Pimbal1", "Caramelos", "Pimbal2", "Pimbal3", "Pimbal4", "Pimbal5" })
        f.control(name).hide();
    f.control("Fondopregunta1").hide();
    f.control("Fondopregunta2").hide();
    f.control("Pimbal").show();
    f.control("Tapon").hide();
}

}
