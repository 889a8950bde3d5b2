// The title screen and the first rules panel: the way into the first game.
#include "game/title.h"

#include "game/board.h"
#include "game/context.h"

namespace game {

void Jugar_Click(Context& c)
{
    c.Jugar.hide();
    c.Salir.hide();
    c.Tapon.show();
    for (int index = 0; index < c.Jugar1.size(); ++index)
        c.Jugar1[index].hide();
    c.Barra1.hide();
    c.Barra2.hide();
    // The hidden title leaves the screen before the board comes up.
    c.Form1.refresh();
    show_every_tile(c);
    c.Ayuda2.show();
    c.Ayuda.show();
    c.Ayuda3.show();
}

void Ayuda3_Click(Context& c)
{
    c.Ayuda3.hide();
    c.Ayuda2.hide();
    c.Ayuda.hide();
    c.Tapon.hide();
    c.Pimbal.show();
}

}
