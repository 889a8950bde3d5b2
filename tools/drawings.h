// The pictures the generator draws itself: mascot, prize kitten, program icon cards, background and bar.
#pragma once

#include "raster.h"

namespace gelmo_tools {

// A standing cartoon child (dark hair, yellow shirt, olive-green dungarees) filling 79 x 204 pixels.
Canvas draw_mascot();

// A seated yellow kitten with a red bow at its neck, in the left part of 80 x 60 pixels.
Canvas draw_kitten();

enum class CardInk {
    colour,
    black_and_white,
};

// Two matching playing cards, each showing the same star, on a side x side square (16 or 32).
Canvas draw_cards(int side, CardInk ink);

// 673 x 472: a blue gradient from mid blue at the top left to pale blue at the bottom right, with a
// dark-blue and white double line along all four edges.
Picture draw_background();

// 188 x 5: light blue in the top row, shading to dark blue in the bottom row.
Picture draw_bar();

} // namespace gelmo_tools
