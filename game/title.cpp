// The title screen and the first rules panel: the way into the first game.
#include "game/title.h"

#include "app/form1.h"
#include "game/board.h"

namespace game {

void Jugar_Click(app::Form1& f)
{
    f.control("Jugar").hide();
    f.control("Salir").hide();
    f.control("Tapon").show();
    for (int index = 0; index <= 31; ++index)
        f.label("Jugar1", index).hide();
    f.control("Barra1").hide();
    f.control("Barra2").hide();
    // The hidden title leaves the screen before the board comes up.
    f.form().refresh();
    show_every_tile(f);
    f.control("Ayuda2").show();
    f.control("Ayuda").show();
    f.control("Ayuda3").show();
}

void Ayuda3_Click(app::Form1& f)
{
    f.control("Ayuda3").hide();
    f.control("Ayuda2").hide();
    f.control("Ayuda").hide();
    f.control("Tapon").hide();
    f.control("Pimbal").show();
}

}
