// The game in its real window: the clock, the typefaces, the pictures and Form1, handed to the loop.
#include "app/run.h"

#include "app/embedded.h"
#include "app/form1.h"
#include "app/typefaces.h"
#include "toolkit/clock.h"
#include "toolkit/sdl/window.h"

namespace app {

int run_gelmo(toolkit::Random& random)
{
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts(typefaces());
    toolkit::sdl::ImageLibrary images(embedded_file, let_go_of_embedded);
    Form1 form1(clock, fonts, random);
    return toolkit::sdl::run_window(form1.form(), fonts, images, { "gelmo", "program.ico" });
}

}
