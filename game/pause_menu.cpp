// The mascot's pause menu and the rules panel it opens.
#include "game/pause_menu.h"

#include "game/candies.h"
#include "game/context.h"

namespace game {

// The menu pauses nothing: every timer runs on under it.
void Pimbal_Click(Context& c)
{
    c.Pimbal.hide();
    c.Tapon.show();
    recount_candies(c, c.Caramelos);
    c.backing_labels.show();
    c.pause_menu_items.show();
}

// The menu's items stay shown beneath the rules panel, which covers them.
void Pimbal3_Click(Context& c)
{
    c.Tapon.show();
    c.Ayuda2.show();
    c.Ayuda.show();
    c.Ayuda4.show();
}

// Tapon stays up: the board waits for "Continuar jugando".
void Ayuda4_Click(Context& c)
{
    c.Ayuda4.hide();
    c.Ayuda.hide();
    c.Ayuda2.hide();
}

// The backing labels go down whatever else stands on them; a question under the menu stays.
void Pimbal4_Click(Context& c)
{
    c.pause_menu_items.hide();
    c.backing_labels.hide();
    c.Pimbal.show();
    c.Tapon.hide();
}

}
