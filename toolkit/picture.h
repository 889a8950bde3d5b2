// A picture control: one embedded image shown at its own size, with an optional thin border.
#pragma once

#include "toolkit/control.h"

#include <string>

namespace toolkit {

enum class BorderStyle { None = 0, Single = 1 };

class Picture final : public Control {
public:
    // The image is named by its embedded asset; the rectangle is the image's size in twips.
    Picture(std::string name, Rect, std::string image);

    std::string const& image() const { return m_image; }
    BorderStyle border_style() const { return m_border_style; }
    void set_border_style(BorderStyle);

private:
    std::string m_image;
    BorderStyle m_border_style { BorderStyle::None };
};

}
