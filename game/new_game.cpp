// A new game from the end screens, and quitting.
#include "game/new_game.h"

#include "app/form1.h"
#include "game/board.h"

#include <string>
#include <string_view>

namespace game {

namespace {

struct CounterValue {
    std::string_view counter;
    std::string_view value;
};

// In the order they are written; the three candy counts start at a game's 50.
constexpr CounterValue new_game_counters[] = {
    { "Contadorpreg", "0" },
    { "Contadortimer2", "0" },
    { "Contadortimer3", "0" },
    { "Contadortimer4", "15" },
    { "Contadortimer5", "0" },
    { "Caramelos2", "50" },
    { "Caramelos3", "50" },
    { "Caramelos", "50" },
    { "Caramelosfallo", "0" },
    { "B", "0" },
    { "Contadortimer6", "0" },
    { "Contadortimer8", "0" },
    { "Contadortimer9", "0" },
    { "Contadordibujos", "0" },
};

}

// Only the end and game-over screens go down: any other panel still standing stays over the new
// board, and the asked flags, hover colours and stripe colours are left as the last game left them.
void Labeljugar_Click(app::Form1& f)
{
    for (char const* name : { "oh", "hasperdido", "intentarlo", "Ayuda2", "findibujos", "Findibujos5", "Findibujos6",
             "Findibujos7", "Findibujos8", "Findibujos9", "Caramelos2", "Findibujos1", "Findibujos2", "Findibujos3",
             "Findibujos4" })
        f.control(name).hide();
    f.timer("Timer8").stop();
    for (char const* name : { "Nuevojuego", "Finalsalir", "Label2jugar", "Label2salir", "Labeljugar", "Labelsalir" })
        f.control(name).hide();

    f.timer("Timer1").start();
    for (char const* name : { "Timer2", "Timer3", "Timer4", "Timer5", "Timer6", "Timer7", "Timer9" })
        f.timer(name).stop();
    // A match or prize run cut short here counts nothing; its pairs belong to the last game.
    f.run_pairs() = {};

    for (auto const& [counter, value] : new_game_counters)
        f.label(counter).set_caption(std::string(value));

    clear_selection_borders(f);
    show_every_tile(f);
    f.control("Tapon").hide();
    f.control("Pimbal").show();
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
