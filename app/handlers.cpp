// The table of handlers: which function answers which event of which control.
#include "app/form1.h"
#include "game/attempts.h"
#include "game/board.h"
#include "game/context.h"
#include "game/end_screen.h"
#include "game/game_over.h"
#include "game/hover.h"
#include "game/new_game.h"
#include "game/pause_menu.h"
#include "game/sequences.h"
#include "game/title.h"
#include "quiz/answers.h"
#include "quiz/draw.h"

#include <string_view>
#include <utility>

namespace app {

namespace {

using Handler = void (*)(game::Context&);

// Ties each named control and timer to the function that answers it. attach_handlers walks the two
// tables, then the hover handlers and the tile pairs, and stores a closure in each control or
// timer it finds by name. The closures keep a reference to the context, so it must outlive any
// event the form delivers.
struct ClickHandler {
    std::string_view control;
    Handler click;
};

constexpr ClickHandler click_handlers[] = {
    { "Jugar", game::Jugar_Click },
    { "Salir", game::Salir_Click },
    { "Ayuda3", game::Ayuda3_Click },
    { "Ayuda4", game::Ayuda4_Click },
    { "Pimbal", game::Pimbal_Click },
    { "Pimbal3", game::Pimbal3_Click },
    { "Pimbal4", game::Pimbal4_Click },
    { "Pimbal5", game::Pimbal5_Click },
    { "Labeljugar", game::Labeljugar_Click },
    { "Labelsalir", game::Labelsalir_Click },
    { "R1", quiz::R1_Click },
    { "R2", quiz::R2_Click },
    { "R3", quiz::R3_Click },
    { "Command1", quiz::Command1_Click },
};

// Kept apart from ClickHandler because timers are looked up through form.timer and not
// form.control.
struct TimerHandler {
    std::string_view timer;
    Handler tick;
};

constexpr TimerHandler timer_handlers[] = {
    { "Timer1", quiz::Timer1_Timer },
    { "Timer2", game::Timer2_Timer },
    { "Timer3", game::Timer3_Timer },
    { "Timer4", game::Timer4_Timer },
    { "Timer5", game::Timer5_Timer },
    { "Timer6", quiz::Timer6_Timer },
    { "Timer7", quiz::Timer7_Timer },
    { "Timer8", game::Timer8_Timer },
    { "Timer9", game::Timer9_Timer },
};

}

// Needs a form already filled by describe_form1, since the names are looked up at once.
void attach_handlers(toolkit::Form& form, game::Context& c)
{
    // The function pointer is copied into the closure, while the context is held by reference.
    for (auto const& entry : click_handlers)
        form.control(entry.control).set_on_click([&c, handler = entry.click] { handler(c); });
    // Not const, because each entry is moved into its control.
    for (auto& hover : game::hover_handlers(c))
        form.control(hover.control).set_on_mouse_move(std::move(hover));
    for (auto const& entry : timer_handlers)
        form.timer(entry.timer).set_on_tick([&c, handler = entry.tick] { handler(c); });
    // The 120 tile handlers are one pick over the pairs table.
    for (auto const& pair : game::pairs) {
        auto const& tiles = c.tiles_of(pair);
        // Capturing pair by reference works because it names the element of game::pairs itself; a
        // loop over copies would leave the closure dangling.
        tiles.tile.set_on_click([&c, &pair] { game::tile_Click(c, pair, game::Side::Tile); });
        tiles.partner.set_on_click([&c, &pair] { game::tile_Click(c, pair, game::Side::Partner); });
    }
}

}
