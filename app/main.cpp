// The program: builds the window Form1 and hands it to the window loop.
#include "app/embedded.h"
#include "app/form1.h"
#include "toolkit/sdl/window.h"

int main()
{
    toolkit::Clock clock;
    toolkit::sdl::FontLibrary fonts;
    toolkit::sdl::ImageLibrary images(app::embedded_file);
    toolkit::SystemRandom random;
    app::Form1 form1(clock, fonts, random);
    return toolkit::sdl::run_window(form1.form(), fonts, images, { "program.ico" });
}
