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
#include "quiz/highlight.h"

#include <string_view>

namespace app {

namespace {

using Handler = void (*)(game::Context&);

struct ControlHandlers {
    std::string_view control;
    Handler click;
    Handler mouse_move;
};

constexpr ControlHandlers control_handlers[] = {
    { "Jugar", game::Jugar_Click, game::Jugar_MouseMove },
    { "Salir", game::Salir_Click, game::Salir_MouseMove },
    { "Ayuda3", game::Ayuda3_Click, game::Ayuda3_MouseMove },
    { "Ayuda4", game::Ayuda4_Click, game::Ayuda4_MouseMove },
    { "Ayuda", nullptr, game::Ayuda_MouseMove },
    { "Ayuda2", nullptr, game::Ayuda2_MouseMove },
    { "Image1", nullptr, game::Image1_MouseMove },
    { "Tapon", nullptr, game::Tapon_MouseMove },
    { "Pimbal", game::Pimbal_Click, nullptr },
    { "Pimbal3", game::Pimbal3_Click, game::Pimbal3_MouseMove },
    { "Pimbal4", game::Pimbal4_Click, game::Pimbal4_MouseMove },
    { "Pimbal5", game::Pimbal5_Click, game::Pimbal5_MouseMove },
    { "Labeljugar", game::Labeljugar_Click, game::Labeljugar_MouseMove },
    { "Labelsalir", game::Labelsalir_Click, game::Labelsalir_MouseMove },
    { "Label2jugar", nullptr, game::Label2jugar_MouseMove },
    { "Label2salir", nullptr, game::Label2salir_MouseMove },
    { "findibujos", nullptr, game::findibujos_MouseMove },
    { "R1", quiz::R1_Click, quiz::R1_MouseMove },
    { "R2", quiz::R2_Click, quiz::R2_MouseMove },
    { "R3", quiz::R3_Click, quiz::R3_MouseMove },
    { "Pregunta", nullptr, quiz::Pregunta_MouseMove },
    { "Fondopregunta1", nullptr, quiz::Fondopregunta1_MouseMove },
    { "Fondopregunta2", nullptr, quiz::Fondopregunta2_MouseMove },
    { "Command1", quiz::Command1_Click, nullptr },
};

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

void attach_handlers(toolkit::Form& form, game::Context& c)
{
    for (auto const& entry : control_handlers) {
        auto& control = form.control(entry.control);
        if (entry.click)
            control.set_on_click([&c, handler = entry.click] { handler(c); });
        if (entry.mouse_move)
            control.set_on_mouse_move([&c, handler = entry.mouse_move] { handler(c); });
    }
    for (auto const& entry : timer_handlers)
        form.timer(entry.timer).set_on_tick([&c, handler = entry.tick] { handler(c); });
    // The 120 tile handlers are one pick over the pairs table.
    for (auto const& pair : game::pairs) {
        auto const& tiles = c.tiles_of(pair);
        tiles.tile.set_on_click([&c, &pair] { game::tile_Click(c, pair, game::Side::Tile); });
        tiles.partner.set_on_click([&c, &pair] { game::tile_Click(c, pair, game::Side::Partner); });
    }
}

}
