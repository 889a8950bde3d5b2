// The colours the game's handlers write, as the window keeps them (0x00BBGGRR).
#pragma once

#include "toolkit/colour.h"

namespace game::palette {

inline constexpr toolkit::Colour olive = 0x008080;        // the title's "Jugar" at rest
inline constexpr toolkit::Colour light_yellow = 0x80FFFF; // the title's "Jugar" under the pointer
inline constexpr toolkit::Colour purple = 0xC000C0;       // the title's "Salir" at rest; end-screen texts and answers under the pointer
inline constexpr toolkit::Colour light_green = 0xC0FFC0;  // the title's "Salir" under the pointer
inline constexpr toolkit::Colour dark_blue = 0xC00000;    // panel items and end-screen texts at rest; a dark stripe
inline constexpr toolkit::Colour pink = 0xFF80FF;         // panel items under the pointer
inline constexpr toolkit::Colour navy = 0x800000;         // the answers at rest
inline constexpr toolkit::Colour light_blue = 0xFFC0C0;   // a light stripe

}
