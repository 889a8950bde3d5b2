// Prints where named controls of the game's window can be clicked on the board in play, in
// pixels from the window's corner: the middle of the control, or of a part of it no other
// control covers. gelmo_bench_points NAME...
#include "app/form1.h"
#include "toolkit/random.h"
#include "toolkit/sdl/fonts.h"

#include <cstdio>
#include <optional>

namespace {

std::optional<toolkit::Point> clickable_point(toolkit::Form const& form, toolkit::Control const& control)
{
    toolkit::Rect r = control.bounds();
    if (form.control_at(r.centre()) == &control)
        return r.centre();
    constexpr int steps = 16;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            toolkit::Point p { r.left + r.width * (i + 0.5) / steps, r.top + r.height * (j + 0.5) / steps };
            if (form.control_at(p) == &control)
                return p;
        }
    }
    return {};
}

}

int main(int argc, char** argv)
{
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts;
    toolkit::SystemRandom random;
    app::Form1 form1(clock, fonts, random);
    toolkit::Form& form = form1.form();
    // The title's items are looked up where they stand at start; everything else on the board.
    auto title_point = [&](char const* name) { return form.control(name).bounds().centre(); };
    toolkit::Point jugar = title_point("Jugar");
    toolkit::Point salir = title_point("Salir");
    form.click_at(jugar);
    toolkit::Point ayuda3 = form.control("Ayuda3").bounds().centre();
    form.click_at(ayuda3);

    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::optional<toolkit::Point> at;
        if (name == "Jugar")
            at = jugar;
        else if (name == "Salir")
            at = salir;
        else if (name == "Ayuda3")
            at = ayuda3;
        else if (auto* control = form.find(name))
            at = clickable_point(form, *control);
        if (!at) {
            std::fprintf(stderr, "gelmo_bench_points: %s cannot be clicked on the board\n", argv[i]);
            return 1;
        }
        std::printf("%s %d %d\n", argv[i], static_cast<int>(at->x) / toolkit::twips_per_pixel,
            static_cast<int>(at->y) / toolkit::twips_per_pixel);
    }
    return 0;
}
