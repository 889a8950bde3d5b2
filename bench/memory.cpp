// Resident memory of the game headless, painted as the window paints it (the real typefaces and
// pictures, the software renderer onto a surface of the window's size), on the title, on the board
// and through random play: clicks anywhere in the window but on the items that quit, with the
// clock run on between them and what changed painted after every step. Prints one line a stage,
// "STAGE CLICKS VMRSS_KB", and "heap ..." with the heap in use at the end.
// gelmo_bench_memory [CLICKS]
#include "app/embedded.h"
#include "app/form1.h"
#include "app/typefaces.h"
#include "toolkit/random.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"
#include "toolkit/sdl/painter.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

long rss_kb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

bool quits(toolkit::Control const* control)
{
    if (!control)
        return false;
    std::string const& name = control->name();
    return name == "Salir" || name == "Pimbal5" || name == "Labelsalir";
}

}

int main(int argc, char** argv)
{
    int const clicks = argc > 1 ? std::atoi(argv[1]) : 10000;
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts(app::typefaces());
    toolkit::sdl::ImageLibrary images(app::embedded_file, app::let_go_of_embedded);
    toolkit::SystemRandom random;
    app::Form1 form1(clock, fonts, random);
    toolkit::Form& form = form1.form();
    int const width = toolkit::to_pixels(form.rect().width);
    int const height = toolkit::to_pixels(form.rect().height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "gelmo_bench_memory: %s\n", SDL_GetError());
        return 1;
    }
    toolkit::sdl::Painter painter(fonts, images);
    auto paint = [&] {
        if (auto damage = form.damage()) {
            painter.paint(form, renderer, toolkit::sdl::Painter::pixel_area(*damage));
            form.mark_painted();
        }
    };
    auto report = [&](char const* stage, int done) {
        std::printf("%s %d %ld\n", stage, done, rss_kb());
        std::fflush(stdout);
    };

    painter.paint(form, renderer);
    form.mark_painted();
    report("title", 0);
    form.click_at(form.control("Jugar").bounds().centre());
    paint();
    form.click_at(form.control("Ayuda3").bounds().centre());
    paint();
    report("board", 0);

    std::mt19937 engine(1);
    std::uniform_real_distribution<double> x(0, form.rect().width);
    std::uniform_real_distribution<double> y(0, form.rect().height);
    // Up to 3 s between clicks, run on in steps a timer's tick long, each step painted.
    std::uniform_int_distribution<int> wait_steps(0, 30);
    for (int done = 1; done <= clicks && !form.is_unloaded(); ++done) {
        toolkit::Point at { x(engine), y(engine) };
        if (quits(form.control_at(at)))
            continue;
        form.click_at(at);
        paint();
        for (int step = wait_steps(engine); step > 0; --step) {
            clock.advance(100);
            paint();
        }
        if (done % (clicks / 10 > 0 ? clicks / 10 : 1) == 0)
            report("clicks", done);
    }
    struct mallinfo2 heap = mallinfo2();
    std::printf("heap %zu kB in use, %zu kB held\n", heap.uordblks / 1024, (heap.arena + heap.hblkhd) / 1024);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return 0;
}
