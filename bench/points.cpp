// Prints where named controls of the game's window can be clicked, in pixels from the window's
// corner, as the headless tests click them: the title's items on the title, "JUGAR" on the rules
// panel, everything else on the board in play. gelmo_bench_points NAME...
#include "app/form1.h"
#include "app/typefaces.h"
#include "support/locate.h"
#include "toolkit/random.h"
#include "toolkit/sdl/fonts.h"

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts(app::typefaces());
    toolkit::SystemRandom random;
    app::Form1 form1(clock, fonts, random);
    toolkit::Form& form = form1.form();
    auto point_of = [&](char const* name) { return testing_support::topmost_point(form, form.control(name)); };

    auto const salir = point_of("Salir");
    auto const jugar = point_of("Jugar");
    if (jugar)
        form.click_at(*jugar);
    auto const ayuda3 = point_of("Ayuda3");
    if (ayuda3)
        form.click_at(*ayuda3);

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
            at = testing_support::topmost_point(form, *control);
        if (!at) {
            std::fprintf(stderr, "gelmo_bench_points: %s cannot be clicked on the board\n", argv[i]);
            return 1;
        }
        std::printf("%s %d %d\n", argv[i], static_cast<int>(at->x) / toolkit::twips_per_pixel,
            static_cast<int>(at->y) / toolkit::twips_per_pixel);
    }
    return 0;
}
