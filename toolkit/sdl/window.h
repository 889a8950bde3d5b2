// The real window: one borderless, centred, fixed window that runs a form until it is unloaded.
#pragma once

#include "toolkit/form.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"

#include <string>

namespace toolkit::sdl {

struct WindowSettings {
    std::string icon; // the embedded picture shown as the window's icon
};

// Runs the loop until the form is unloaded; returns the process's exit status. Without a
// display it prints one line on standard error and returns 1.
int run_window(Form&, FontLibrary&, ImageLibrary&, WindowSettings const&);

}
