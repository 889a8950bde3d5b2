// A new game from the end screens, and quitting.
#include "game/new_game.h"

#include "app/form1.h"

namespace game {

void Labeljugar_Click(app::Form1&)
{
}

namespace {

// Hiding and unloading the only window ends the program; nothing is asked and nothing is saved.
void quit(app::Form1& f)
{
    f.form().hide();
    f.form().unload();
}

}

void Salir_Click(app::Form1& f) { quit(f); }

void Pimbal5_Click(app::Form1& f) { quit(f); }

void Labelsalir_Click(app::Form1& f) { quit(f); }

}
