// A text measure with fixed advances, so behaviour tests do not depend on the installed typefaces.
#pragma once

#include "toolkit/text_measure.h"

namespace testing_support {

class FixedMeasure final : public toolkit::TextMeasure {
public:
    // Every character advances half an em; a space a quarter.
    int width_px(toolkit::Font const& font, std::string_view utf8) override
    {
        int width = 0;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) == 0x80)
                continue; // continuation bytes belong to the character before
            width += c == ' ' ? font.em_pixels() / 4 : font.em_pixels() / 2;
        }
        return width;
    }
    int line_height_px(toolkit::Font const& font) override { return font.em_pixels() * 6 / 5; }
};

}
