// The game-over check after a wrong answer, and its screen.
#include "game/game_over.h"

#include "app/form1.h"
#include "game/board.h"
#include "game/candies.h"

namespace game {

namespace {

// The end screen's frame, panel, stripes and buttons with the game-over texts; the countdown stops
// where it stands and a pick made just before loses its border.
void show_game_over_screen(app::Form1& f)
{
    f.timer("Timer4").stop();
    f.control("Tapon").show();
    for (char const* name : { "Pimbal", "Contadortimer4", "fallo", "Bien", "Tiempo" })
        f.control(name).hide();
    clear_selection_borders(f);
    for (char const* name : { "oh", "hasperdido", "intentarlo" })
        f.control(name).show();
    for (char const* name : { "Ayuda2", "findibujos", "Findibujos5", "Findibujos6", "Findibujos7", "Findibujos8", "Findibujos9" })
        f.control(name).show();
    f.timer("Timer8").start();
    for (char const* name : { "Nuevojuego", "Finalsalir", "Label2jugar", "Label2salir", "Labeljugar", "Labelsalir" })
        f.control(name).show();
}

}

// Five ticks after a wrong answer's sequence ends; two wrong answers within one sequence share one check.
void Timer9_Timer(app::Form1& f)
{
    auto& counter = f.label("Contadortimer9");
    counter.set_number(counter.number() + 1);
    if (counter.caption() != "5")
        return;

    f.timer("Timer9").stop();
    auto& candies = f.label("Caramelos3");
    start_recount(candies);
    counter.set_caption("0");
    finish_recount(f, candies);
    if (candies.number() > 0)
        return;
    show_game_over_screen(f);
}

}
