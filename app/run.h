// The game in its real window, drawing on whatever random source the program hands it.
#pragma once

#include "toolkit/random.h"

namespace app {

// Builds Form1 on the system's typefaces and the embedded pictures and runs it in the window
// until it is unloaded; the program's exit status (1 when no window can open).
int run_gelmo(toolkit::Random&);

}
