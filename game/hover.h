// Hover colours of the clickable texts and the answers, set by the mouse moves over them and around them.
#pragma once

#include "toolkit/colour.h"

#include <string_view>
#include <vector>

namespace toolkit {
class Label;
}

namespace game {

struct Context;

struct ColourWrite {
    toolkit::Label& text;
    toolkit::Colour colour;
};

// One mouse-move handler: the control it serves (`Tapon` for Tapon_MouseMove) and the fore colours
// it writes, in order.
struct HoverHandler {
    std::string_view control;
    std::vector<ColourWrite> writes;

    void operator()() const;
};

// Every hover handler of the window.
std::vector<HoverHandler> hover_handlers(Context&);

}
