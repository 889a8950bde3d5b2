// Picks, the match test and the countdown of an attempt.
#pragma once

namespace app {
class Form1;
}

namespace game {

struct Pair;
enum class Side { Tile, Partner };

// The pick: the click handler of every tile, over the pairs table.
void tile_Click(app::Form1&, Pair const&, Side);
void Timer4_Timer(app::Form1&);

}
