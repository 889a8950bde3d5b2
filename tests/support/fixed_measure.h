// A text measure with fixed advances, so behaviour tests do not depend on the installed typefaces.
#pragma once

#include "toolkit/text_measure.h"
#include "toolkit/utf8.h"

namespace testing_support {

class FixedMeasure final : public toolkit::TextMeasure {
public:
    // Every character advances half an em; a space a quarter.
    int width_px(toolkit::Font const& font, std::string_view text) override
    {
        int width = 0;
        for (std::size_t i = 0; i < text.size();)
            width += toolkit::utf8::next(text, i) == U' ' ? font.em_pixels() / 4 : font.em_pixels() / 2;
        return width;
    }
    int line_height_px(toolkit::Font const& font) override { return font.em_pixels() * 6 / 5; }
};

}
