// Picks, the match test and the countdown of an attempt.
#include "game/attempts.h"

#include "game/board.h"
#include "game/context.h"
#include "game/counters.h"

namespace game {

namespace {

toolkit::Picture& tile_of(Context& c, Pair const& pair, Side side)
{
    auto const& tiles = c.tiles_of(pair);
    return side == Side::Tile ? tiles.tile : tiles.partner;
}

Side other(Side side)
{
    return side == Side::Tile ? Side::Partner : Side::Tile;
}

// The tile without "A" goes first whichever of the two was picked second.
void hide_pair(Context& c, Pair const& pair)
{
    c.tiles_of(pair).tile.hide();
    c.tiles_of(pair).partner.hide();
}

}

void tile_Click(Context& c, Pair const& pair, Side side)
{
    tile_of(c, pair, side).set_border_style(toolkit::BorderStyle::Single);
    c.Pimbal.hide();
    count_up(c.B);
    // Switching on a running countdown changes nothing, so a later pick never restarts it.
    c.Timer4.start();

    // Only a second pick tests; picks past the second (a miss left waiting on an uncovered board) test nothing.
    if (c.B.number() != 2)
        return;

    // The borders are the only record of the first pick.
    bool const other_picked = tile_of(c, pair, other(side)).border_style() == toolkit::BorderStyle::Single;

    if (!other_picked) {
        // The question call shows whatever the last draw loaded; the panel's backing first, its texts on it.
        c.fallo.show();
        c.Timer4.stop();
        c.Tapon.show();
        c.Contadortimer4.hide();
        c.question_panel.show();
        c.Contadortimer4.set_caption("15");
        return;
    }

    if (!pair.is_prize) {
        c.Timer4.stop();
        c.Timer3.start();
        // The pair begins the match run or joins the one under way; the run's end counts it.
        ++c.run_pairs.match;
        hide_pair(c, pair);
        c.B.set_number(0);
        c.Contadortimer4.hide();
        c.Contadortimer4.set_caption("15");
        return;
    }

    c.Timer4.stop();
    c.Timer2.start();
    ++c.run_pairs.prize;
    hide_pair(c, pair);
    // No Tapon: the tiles around the prize panel stay pickable.
    c.prize_panel.show();
    c.B.set_number(0);
    c.Contadortimer4.hide();
    c.Contadortimer4.set_caption("15");
}

void Timer4_Timer(Context& c)
{
    add_to(c.Contadortimer4, -1);
    c.Contadortimer4.show();
    if (c.Contadortimer4.number() != 0)
        return;

    // The "0" written above is hidden again within this tick, so it is never seen.
    c.Timer4.stop();
    c.Contadortimer4.hide();
    c.Tiempo.show();
    c.Tapon.show();
    c.question_panel.show();
    c.Contadortimer4.set_caption("15");
}

}
