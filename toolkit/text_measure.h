// How wide text is in a typeface: what auto size, word wrap and painting all agree on.
#pragma once

#include "toolkit/font.h"

#include <string_view>

namespace toolkit {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of the text in whole pixels.
    virtual int width_px(Font const&, std::string_view utf8) = 0;
    // The height of one line of text: the step between wrapped lines, and an auto-sized label's
    // least height. It follows the asked size, whatever size a stand-in is drawn at.
    virtual int line_height_px(Font const&) = 0;
};

}
