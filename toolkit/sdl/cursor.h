// The arrow with a question mark, the desktop's help pointer, which SDL has no system cursor for.
#pragma once

#include <SDL.h>

namespace toolkit::sdl {

// The pointer's picture: RGBA, transparent around the shapes, the arrow's tip at (0, 0).
// The caller owns the surface. Null only when SDL cannot allocate it.
SDL_Surface* create_help_cursor_surface();

// The colour cursor made from that picture, hot spot on the arrow's tip; null when the video
// driver cannot make colour cursors (the caller then keeps the system arrow).
SDL_Cursor* create_help_cursor();

}
