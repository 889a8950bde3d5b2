// The sixty pairs as one table.
#include "game/board.h"

#include "game/context.h"

#include <cstdio>

namespace game {

// Holds the layout of the board as fixed data and supplies two sweeps over the tile controls.
// Context looks up both pictures of each pair by the names in this table and keeps them in table
// order, so other code goes from a Pair to its controls by number. The sweeps work on those
// resolved controls and not on the table, so they need a finished Context. An icon's name is
// worked out from the pair's number and not stored in its row.
std::string Pair::image() const
{
    // Two-digit padding makes pair 7 "pair07.ico" and pair 60 "pair60.ico". That is ten characters
    // and the terminator, so 16 bytes hold any number from 1 to 60 uncut.
    char name[16];
    std::snprintf(name, sizeof name, "pair%02d.ico", number);
    return name;
}

// Names for the last column, so that a row says which kind it is. The flag decides which sequence
// a match starts and whether the recount gives 7 candies or 5.
constexpr bool prize = true;
constexpr bool ordinary = false;

// Row n must stay at index n - 1, because Context::tiles_of indexes by number - 1 and a row out of
// order would act on another pair's tiles. A row too many fails to compile, but a row too few
// compiles and leaves a last entry with number 0. The prize pairs are 36, 39, 48, 51 and 52, so a
// cleared board recounts to 50 + 55 * 5 + 5 * 7 = 360 candies before the lost ones are taken off.
std::array<Pair, pair_count> const pairs = { {
    { 1, "Uno", { 240, 240 }, { 6120, 3240 }, 480, ordinary },
    { 2, "Dos", { 5280, 2760 }, { 9480, 1200 }, 240, ordinary },
    { 3, "Tres", { 9000, 6360 }, { 2400, 3480 }, 240, ordinary },
    { 4, "Cuatro", { 840, 720 }, { 9360, 6360 }, 480, ordinary },
    { 5, "Cinco", { 1080, 240 }, { 9600, 5880 }, 240, ordinary },
    { 6, "Seis", { 1800, 240 }, { 5760, 2280 }, 480, ordinary },
    { 7, "Siete", { 4800, 1080 }, { 6720, 6600 }, 240, ordinary },
    { 8, "ocho", { 8040, 4080 }, { 5760, 5160 }, 240, ordinary },
    { 9, "Nueve", { 1440, 840 }, { 8280, 6360 }, 480, ordinary },
    { 10, "Diez", { 2640, 240 }, { 6120, 960 }, 240, ordinary },
    { 11, "Once", { 240, 1920 }, { 4680, 5760 }, 480, ordinary },
    { 12, "Doce", { 2540, 1380 }, { 7320, 6400 }, 480, ordinary },
    { 13, "Trece", { 4800, 3120 }, { 9360, 4920 }, 480, ordinary },
    { 14, "Catorce", { 2640, 2040 }, { 8040, 2640 }, 480, ordinary },
    { 15, "Quince", { 2280, 2760 }, { 2040, 6360 }, 480, ordinary },
    { 16, "Dieciseis", { 3000, 960 }, { 9360, 240 }, 480, ordinary },
    { 17, "Diecisiete", { 7200, 3840 }, { 5400, 6360 }, 480, ordinary },
    { 18, "Dieciocho", { 3360, 2280 }, { 8760, 600 }, 480, ordinary },
    { 19, "Diecinueve", { 3480, 1560 }, { 8640, 1320 }, 480, ordinary },
    { 20, "Veinte", { 480, 2640 }, { 8760, 5640 }, 480, ordinary },
    { 21, "Veintiuno", { 5880, 4200 }, { 1560, 3000 }, 480, ordinary },
    { 22, "Veintidos", { 5040, 3840 }, { 7680, 240 }, 480, ordinary },
    { 23, "Veintitres", { 1560, 5760 }, { 8760, 2280 }, 480, ordinary },
    { 24, "Veinticuatro", { 1560, 3840 }, { 9240, 1680 }, 480, ordinary },
    { 25, "Veinticinco", { 1800, 4680 }, { 7800, 5400 }, 480, ordinary },
    { 26, "Veintiseis", { 8040, 1800 }, { 3360, 6360 }, 480, ordinary },
    { 27, "Veintisiete", { 3120, 360 }, { 4080, 6240 }, 480, ordinary },
    { 28, "Veintiocho", { 3840, 120 }, { 6480, 2760 }, 480, ordinary },
    { 29, "Veintinueve", { 9360, 2640 }, { 3000, 2880 }, 480, ordinary },
    { 30, "Treinta", { 4440, 360 }, { 6480, 3720 }, 480, ordinary },
    { 31, "Treintayuno", { 7560, 2160 }, { 7750, 5920 }, 480, ordinary },
    { 32, "Treintaydos", { 3000, 3600 }, { 6000, 6240 }, 480, ordinary },
    { 33, "Treintaytres", { 1800, 2280 }, { 4440, 4200 }, 480, ordinary },
    { 34, "Treintaycuatro", { 8880, 4320 }, { 4200, 1320 }, 480, ordinary },
    { 35, "Treintaycinco", { 3240, 5040 }, { 6960, 5880 }, 480, ordinary },
    { 36, "Treintayseis", { 5400, 960 }, { 8520, 4920 }, 480, prize },
    { 37, "Treintaysiete", { 3600, 4200 }, { 9240, 3600 }, 480, ordinary },
    { 38, "Treintayocho", { 4080, 5400 }, { 8520, 3960 }, 480, ordinary },
    { 39, "Treintaynueve", { 3720, 3240 }, { 8400, 240 }, 240, prize },
    { 40, "Cuarenta", { 960, 1440 }, { 6360, 5520 }, 480, ordinary },
    { 41, "Cuarentayuno", { 5400, 5640 }, { 7920, 960 }, 480, ordinary },
    { 42, "Cuarentaydos", { 5880, 240 }, { 4320, 4800 }, 480, ordinary },
    { 43, "Cuarentaytres", { 4080, 3600 }, { 7680, 3360 }, 480, ordinary },
    { 44, "Cuarentaycuatro", { 7200, 720 }, { 2640, 6120 }, 480, ordinary },
    { 45, "Cuarentaycinco", { 7920, 4560 }, { 1800, 1560 }, 480, ordinary },
    { 46, "Cuarentayseis", { 6720, 240 }, { 5040, 5040 }, 480, ordinary },
    { 47, "Cuarentaysiete", { 7080, 5160 }, { 6480, 960 }, 480, ordinary },
    { 48, "Cuarentayocho", { 5640, 3000 }, { 2640, 4680 }, 480, prize },
    { 49, "Cuarentaynueve", { 4200, 2760 }, { 7320, 4560 }, 480, ordinary },
    { 50, "Cincuenta", { 7320, 1560 }, { 4080, 2040 }, 480, ordinary },
    { 51, "Cincuentayuno", { 1080, 2160 }, { 7080, 3000 }, 480, prize },
    { 52, "Cincuentaydos", { 2400, 5400 }, { 5640, 1560 }, 480, prize },
    { 53, "Cincuentaytres", { 5160, 240 }, { 5160, 4440 }, 480, ordinary },
    { 54, "Cincuentaycuatro", { 8640, 3120 }, { 4800, 2160 }, 480, ordinary },
    { 55, "Cincuentaycinco", { 2280, 840 }, { 5640, 3600 }, 480, ordinary },
    { 56, "Cincuentayseis", { 4800, 6360 }, { 6240, 4800 }, 480, ordinary },
    { 57, "Cincuentaysiete", { 2400, 4080 }, { 4920, 1560 }, 480, ordinary },
    { 58, "Cincuentayocho", { 3840, 840 }, { 6720, 4320 }, 480, ordinary },
    { 59, "Cincuentaynueve", { 240, 1200 }, { 6360, 1680 }, 480, ordinary },
    { 60, "Sesenta", { 3240, 5760 }, { 6840, 2280 }, 480, ordinary },
} };

// Hidden tiles are cleared too, since a matched pair is hidden with its borders still Single. The
// pick counter B is left as it is: unless it is also set back to 0, the next picks count on past 2
// and tile_Click tests nothing.
void clear_selection_borders(Context& c)
{
    for (auto const& [tile, partner] : c.tiles) {
        tile.set_border_style(toolkit::BorderStyle::None);
        partner.set_border_style(toolkit::BorderStyle::None);
    }
}

// Brings back matched pairs, which also takes their candies out of the next recount, as that
// counts hidden tiles. Borders are not touched: if UnoA came back still Single, a second pick on
// Uno would pass as a match though UnoA was not picked in that attempt. A fresh board therefore
// needs clear_selection_borders as well.
void show_every_tile(Context& c)
{
    for (auto const& [tile, partner] : c.tiles) {
        tile.show();
        partner.show();
    }
}

}
