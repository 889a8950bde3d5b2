// The real window: one borderless, centred, fixed window that runs a form until it is unloaded.
#pragma once

#include "toolkit/form.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/sdl/images.h"

#include <string>

namespace toolkit::sdl {

struct WindowSettings {
    std::string program; // the name that starts the one line printed when no window can open
    std::string icon;    // the embedded picture shown as the window's icon; missing means none
};

// Opens the window at the size of the form's rectangle, centred and without a frame or taskbar
// button, and runs the form in real time until it is unloaded or the desktop closes the window;
// then returns 0. Without a display it prints one line on standard error and returns 1.
// Sleeps until the next input or the next timer due; paints only what changed, between events.
int run_window(Form&, FontLibrary&, ImageLibrary&, WindowSettings const&);

}
