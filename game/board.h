// The sixty pairs of the board: names, places, sizes and which are prize pairs.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

struct Context;

struct TilePlace {
    int left;
    int top;
};

struct Pair {
    int number;             // 1..60
    std::string_view tile;  // the number word, e.g. "Uno"; pair 8 is "ocho"
    TilePlace tile_at;      // twips
    TilePlace partner_at;   // the partner tile is the number word with a trailing "A"
    int size;               // 480 or 240 twips square
    bool is_prize;

    std::string partner() const { return std::string(tile) + "A"; }
    std::string image() const; // the embedded icon both tiles show
};

inline constexpr int pair_count = 60;
extern std::array<Pair, pair_count> const pairs;

// The operations on all 120 tiles at once, each tile in pair order: Uno, UnoA, Dos, DosA, ...
// The borders are the only record of the picks, so clearing them opens a fresh attempt.
void clear_selection_borders(Context&);
void show_every_tile(Context&);

}
