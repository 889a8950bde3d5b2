// The typefaces Form1 was laid out with, and what stands in for them on a Debian machine.
#pragma once

#include "toolkit/font.h"

namespace app {

// Handed to the backend's font library at start.
toolkit::Typefaces const& typefaces();

}
