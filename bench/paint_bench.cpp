// One full paint of each screen with the software renderer, onto a surface of the window's size
// and the layout of an X window surface, with the game's own typefaces and pictures.
#include "app/embedded.h"
#include "app/form1.h"
#include "app/typefaces.h"
#include "game/board.h"
#include "support/scripted_random.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"
#include "toolkit/sdl/painter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

enum class Screen { Title, Board, Question, PauseMenu, EndScreen };

toolkit::sdl::FontLibrary& fonts()
{
    static toolkit::sdl::FontLibrary library(app::typefaces());
    return library;
}

toolkit::sdl::ImageLibrary& images()
{
    static toolkit::sdl::ImageLibrary library(app::embedded_file);
    return library;
}

// The game measured with the real typefaces, driven to one screen through its own dispatch.
struct Game {
    toolkit::Clock clock;
    testing_support::ScriptedRandom random;
    app::Form1 form1 { clock, fonts(), random };

    void click(std::string_view name) { form1.form().click_at(form1.form().control(name).bounds().centre()); }

    explicit Game(Screen screen)
    {
        clock.advance(10); // the first draw loads a question
        if (screen == Screen::Title)
            return;
        click("Jugar");
        click("Ayuda3");
        switch (screen) {
        case Screen::Question:
            click("Uno");
            click("Dos");
            break;
        case Screen::PauseMenu:
            click("Pimbal");
            break;
        case Screen::EndScreen:
            for (auto const& pair : game::pairs) {
                click(pair.tile);
                click(pair.partner());
                clock.advance(pair.is_prize ? 1400 : 900);
            }
            clock.advance(1000);
            break;
        default:
            break;
        }
    }
};

struct Target {
    SDL_Surface* surface { SDL_CreateRGBSurfaceWithFormat(0, 673, 471, 32, SDL_PIXELFORMAT_RGB888) };
    SDL_Renderer* renderer { SDL_CreateSoftwareRenderer(surface) };
    ~Target()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

bool screen_stands(Game& game, Screen screen)
{
    switch (screen) {
    case Screen::Title:
        return game.form1.form().control("Jugar").is_shown();
    case Screen::Board:
        return game.form1.form().control("Uno").is_shown() && !game.form1.form().control("Tapon").is_shown();
    case Screen::Question:
        return game.form1.form().control("R1").is_shown();
    case Screen::PauseMenu:
        return game.form1.form().control("Pimbal4").is_shown();
    case Screen::EndScreen:
        return game.form1.form().control("Findibujos1").is_shown();
    }
    return false;
}

// A repaint of the screen as it stands: what the window does after every turn with a change.
void BM_Paint(benchmark::State& state, Screen screen)
{
    Game game(screen);
    if (!screen_stands(game, screen)) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    Target target;
    toolkit::sdl::Painter painter(fonts(), images());
    painter.paint(game.form1.form(), target.renderer);
    for (auto _ : state) {
        painter.paint(game.form1.form(), target.renderer);
        SDL_RenderFlush(target.renderer);
    }
    painter.release_textures();
}

// The first paint of the screen, with no text or picture made yet.
void BM_FirstPaint(benchmark::State& state, Screen screen)
{
    Game game(screen);
    Target target;
    toolkit::sdl::Painter painter(fonts(), images());
    for (auto _ : state) {
        painter.paint(game.form1.form(), target.renderer);
        SDL_RenderFlush(target.renderer);
        state.PauseTiming();
        painter.release_textures();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_Paint, title, Screen::Title)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, board, Screen::Board)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, question, Screen::Question)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, pause_menu, Screen::PauseMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Paint, end_screen, Screen::EndScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPaint, title, Screen::Title)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPaint, board, Screen::Board)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPaint, end_screen, Screen::EndScreen)->Unit(benchmark::kMicrosecond);

}
