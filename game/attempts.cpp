// Picks, the match test and the countdown of an attempt.
#include "game/attempts.h"

#include "app/form1.h"
#include "game/board.h"

#include <string>

namespace game {

namespace {

std::string tile_name(Pair const& pair, Side side)
{
    return side == Side::Tile ? std::string(pair.tile) : pair.partner();
}

Side other(Side side)
{
    return side == Side::Tile ? Side::Partner : Side::Tile;
}

// The question call shows whatever the last draw loaded; the panel's backing first, its texts on it.
void show_question_panel(app::Form1& f)
{
    f.control("Fondopregunta1").show();
    f.control("Fondopregunta2").show();
    f.control("Pregunta").show();
    f.control("R1").show();
    f.control("R2").show();
    f.control("R3").show();
}

// The tile without "A" goes first whichever of the two was picked second.
void hide_pair(app::Form1& f, Pair const& pair)
{
    f.control(pair.tile).hide();
    f.control(pair.partner()).hide();
}

void show_prize_panel(app::Form1& f)
{
    f.control("Fondopregunta1").show();
    f.control("Fondopregunta2").show();
    f.control("premio1").show();
    f.control("PREMIO2").show();
    f.control("Mellu").show();
}

}

void tile_Click(app::Form1& f, Pair const& pair, Side side)
{
    auto& b = f.label("B");
    auto& countdown = f.label("Contadortimer4");

    f.picture(tile_name(pair, side)).set_border_style(toolkit::BorderStyle::Single);
    f.control("Pimbal").hide();
    b.set_number(b.number() + 1);
    // Switching on a running countdown changes nothing, so a later pick never restarts it.
    f.timer("Timer4").start();

    // Only a second pick tests; picks past the second (a miss left waiting on an uncovered board) test nothing.
    if (b.number() != 2)
        return;

    // The borders are the only record of the first pick.
    bool const other_picked = f.picture(tile_name(pair, other(side))).border_style() == toolkit::BorderStyle::Single;

    if (!other_picked) {
        f.control("fallo").show();
        f.timer("Timer4").stop();
        f.control("Tapon").show();
        countdown.hide();
        show_question_panel(f);
        countdown.set_caption("15");
        return;
    }

    if (!pair.is_prize) {
        f.timer("Timer4").stop();
        f.timer("Timer3").start();
        // The pair begins the match run or joins the one under way; the run's end counts it.
        ++f.run_pairs().match;
        hide_pair(f, pair);
        b.set_number(0);
        countdown.hide();
        countdown.set_caption("15");
        return;
    }

    f.timer("Timer4").stop();
    f.timer("Timer2").start();
    ++f.run_pairs().prize;
    hide_pair(f, pair);
    // No Tapon: the tiles around the prize panel stay pickable.
    show_prize_panel(f);
    b.set_number(0);
    countdown.hide();
    countdown.set_caption("15");
}

void Timer4_Timer(app::Form1& f)
{
    auto& countdown = f.label("Contadortimer4");

    countdown.set_number(countdown.number() - 1);
    countdown.show();
    if (countdown.number() != 0)
        return;

    // The "0" written above is hidden again within this tick, so it is never seen.
    f.timer("Timer4").stop();
    countdown.hide();
    f.control("Tiempo").show();
    f.control("Tapon").show();
    show_question_panel(f);
    countdown.set_caption("15");
}

}
