// Picks, the match test and the countdown of an attempt.
#pragma once

namespace game {

struct Context;
struct Pair;
enum class Side { Tile, Partner };

// The pick: the click handler of every tile, over the pairs table.
void tile_Click(Context&, Pair const&, Side);
void Timer4_Timer(Context&);

}
