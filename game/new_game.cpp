// A new game from the end screens, and quitting.
#include "game/new_game.h"

#include "game/board.h"
#include "game/context.h"

#include <string>

namespace game {

// Only the end and game-over screens go down: any other panel still standing stays over the new
// board, and the asked flags, hover colours and stripe colours are left as the last game left them.
void Labeljugar_Click(Context& c)
{
    c.game_over_texts.hide();
    c.end_frame.hide();
    c.stripes.hide();
    c.Caramelos2.hide();
    c.Findibujos1.hide();
    c.Findibujos2.hide();
    c.Findibujos3.hide();
    c.Findibujos4.hide();
    c.Timer8.stop();
    c.end_screen_buttons.hide();

    c.Timer1.start();
    c.Timer2.stop();
    c.Timer3.stop();
    c.Timer4.stop();
    c.Timer5.stop();
    c.Timer6.stop();
    c.Timer7.stop();
    c.Timer9.stop();
    // A match or prize run cut short here counts nothing; its pairs belong to the last game.
    c.run_pairs = {};

    struct CounterValue {
        toolkit::Label& counter;
        char const* value;
    };
    // In the order they are written; the three candy counts start at a game's 50.
    CounterValue const new_game_counters[] = {
        { c.Contadorpreg, "0" },
        { c.Contadortimer2, "0" },
        { c.Contadortimer3, "0" },
        { c.Contadortimer4, "15" },
        { c.Contadortimer5, "0" },
        { c.Caramelos2, "50" },
        { c.Caramelos3, "50" },
        { c.Caramelos, "50" },
        { c.Caramelosfallo, "0" },
        { c.B, "0" },
        { c.Contadortimer6, "0" },
        { c.Contadortimer8, "0" },
        { c.Contadortimer9, "0" },
        { c.Contadordibujos, "0" },
    };
    for (auto const& [counter, value] : new_game_counters)
        counter.set_caption(value);

    clear_selection_borders(c);
    show_every_tile(c);
    c.Tapon.hide();
    c.Pimbal.show();
}

namespace {

// Hiding and unloading the only window ends the program; nothing is asked and nothing is saved.
void quit(Context& c)
{
    c.Form1.hide();
    c.Form1.unload();
}

}

void Salir_Click(Context& c) { quit(c); }

void Pimbal5_Click(Context& c) { quit(c); }

void Labelsalir_Click(Context& c) { quit(c); }

}
