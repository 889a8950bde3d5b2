// The game-over check after a wrong answer, and its screen.
#include "game/game_over.h"

#include "game/board.h"
#include "game/candies.h"
#include "game/context.h"
#include "game/counters.h"

namespace game {

namespace {

// The end screen's frame, panel, stripes and buttons with the game-over texts; the countdown stops
// where it stands and a pick made just before loses its border.
void show_game_over_screen(Context& c)
{
    c.Timer4.stop();
    c.Tapon.show();
    c.Pimbal.hide();
    c.Contadortimer4.hide();
    c.fallo.hide();
    c.Bien.hide();
    c.Tiempo.hide();
    clear_selection_borders(c);
    c.game_over_texts.show();
    c.end_frame.show();
    c.stripes.show();
    c.Timer8.start();
    c.end_screen_buttons.show();
}

}

// Five ticks after a wrong answer's sequence ends; two wrong answers within one sequence share one check.
void Timer9_Timer(Context& c)
{
    count_up(c.Contadortimer9);
    if (c.Contadortimer9.caption() != "5")
        return;

    c.Timer9.stop();
    start_recount(c.Caramelos3);
    c.Contadortimer9.set_caption("0");
    finish_recount(c, c.Caramelos3);
    if (c.Caramelos3.number() > 0)
        return;
    show_game_over_screen(c);
}

}
