// Draws the help pointer in code: the desktop's arrow with a question mark beside it.
#include "toolkit/sdl/cursor.h"

#include <array>
#include <string_view>

namespace toolkit::sdl {

namespace {

// The arrow as the desktop draws it: 'X' outline, '.' fill, ' ' transparent.
constexpr std::array<std::string_view, 19> arrow_rows {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.....XXXXX",
    "X..X..X",
    "X.X X..X",
    "XX  X..X",
    "X    X..X",
    "     X..X",
    "      X..X",
    "      X..X",
    "       XX",
};

// The question mark, in strokes two pixels thick, '.' its light hollow; it gets a light rim
// so it reads on dark ground.
constexpr std::array<std::string_view, 10> question_rows {
    " XXXXX",
    "XX...XX",
    "XX...XX",
    "     XX",
    "    XX",
    "   XX",
    "   XX",
    "",
    "   XX",
    "   XX",
};

constexpr int question_left = 13;
constexpr int question_top = 2;
constexpr int cursor_size = 32;

constexpr Uint32 dark = 0xFF000000;
constexpr Uint32 light = 0xFFFFFFFF;

void put(SDL_Surface* surface, int x, int y, Uint32 argb)
{
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    row[x] = argb;
}

Uint32 get(SDL_Surface* surface, int x, int y)
{
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return 0;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    return row[x];
}

}

SDL_Surface* create_help_cursor_surface()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, cursor_size, cursor_size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_FillRect(surface, nullptr, 0);

    for (int y = 0; y < int(arrow_rows.size()); ++y) {
        for (int x = 0; x < int(arrow_rows[y].size()); ++x) {
            char c = arrow_rows[y][x];
            if (c != ' ')
                put(surface, x, y, c == 'X' ? dark : light);
        }
    }

    // The rim first, one pixel round every stroke, then the strokes over it.
    for (int y = 0; y < int(question_rows.size()); ++y) {
        for (int x = 0; x < int(question_rows[y].size()); ++x) {
            if (question_rows[y][x] != 'X')
                continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int px = question_left + x + dx;
                    int py = question_top + y + dy;
                    if (get(surface, px, py) == 0)
                        put(surface, px, py, light);
                }
            }
        }
    }
    for (int y = 0; y < int(question_rows.size()); ++y) {
        for (int x = 0; x < int(question_rows[y].size()); ++x) {
            char c = question_rows[y][x];
            if (c != ' ')
                put(surface, question_left + x, question_top + y, c == 'X' ? dark : light);
        }
    }
    return surface;
}

SDL_Cursor* create_help_cursor()
{
    SDL_Surface* surface = create_help_cursor_surface();
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
    return cursor;
}

}
