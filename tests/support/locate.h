// Where a click reaches a control: a point of it that hit testing gives to it.
#pragma once

#include "toolkit/form.h"

#include <optional>

namespace testing_support {

// The control's centre when hit testing gives it the centre, else the first point of a 16 x 16
// grid over it that hit testing gives it; nothing when it is hidden or covered everywhere.
inline std::optional<toolkit::Point> topmost_point(toolkit::Form const& form, toolkit::Control const& control)
{
    toolkit::Rect r = control.bounds();
    if (form.control_at(r.centre()) == &control)
        return r.centre();
    constexpr int steps = 16;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            toolkit::Point p { r.left + r.width * (i + 0.5) / steps, r.top + r.height * (j + 0.5) / steps };
            if (form.control_at(p) == &control)
                return p;
        }
    }
    return {};
}

// Where a click on the control goes: its topmost point, or for a control hidden or covered
// everywhere its centre, where whatever lies on top gets the click.
inline toolkit::Point click_point(toolkit::Form const& form, toolkit::Control const& control)
{
    if (auto point = topmost_point(form, control))
        return *point;
    return control.bounds().centre();
}

}
