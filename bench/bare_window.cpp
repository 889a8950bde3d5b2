// The least an SDL2 program can do with the game's window: open it borderless, centred, at the
// game's size and with the game's hints, paint it once, and wait. bench/run measures the game
// against it.
#include <SDL.h>

#include <cstdio>

int main(int, char**)
{
    // As the game: SDL's software renderer on the window surface, and no OpenGL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gelmo_bare_window: no display (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 673, 471,
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "gelmo_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    auto paint = [&] {
        SDL_SetRenderDrawColor(renderer, 0x40, 0x80, 0xC0, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_UpdateWindowSurface(window);
    };
    // The same order as the game: the picture first, then the window shows.
    paint();
    SDL_ShowWindow(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_UpdateWindowSurface(window);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
