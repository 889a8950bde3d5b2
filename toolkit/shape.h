// A rounded rectangle with a solid fill.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/control.h"

namespace toolkit {

class Shape final : public Control {
public:
    // No setter is declared for the two private colours, so a differently coloured shape has to be
    // built anew.
    Shape(std::string name, Rect, Colour fill, Colour border);

    Colour fill_colour() const { return m_fill; }
    Colour border_colour() const { return m_border; }

private:
    Colour m_fill;
    Colour m_border;
};

}
