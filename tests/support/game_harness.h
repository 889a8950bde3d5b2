// Drives Form1 headless through the same dispatch path as the window, on a virtual clock.
#pragma once

#include "app/form1.h"
#include "support/fixed_measure.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace testing_support {

class GameHarness {
public:
    GameHarness()
        : form1(clock, measure, random)
    {
    }

    toolkit::Form& form() { return form1.form(); }

    // Clicks the centre of the control's visible part through hit testing; a control that is
    // hidden or covered everywhere is clicked at its centre, where whatever lies on top gets it.
    void click(std::string_view name) { click_at(reachable_point(name)); }
    void click_at(toolkit::Point p) { form().click_at(p); }
    void click_at(double x, double y) { click_at({ x, y }); }
    void move_to(std::string_view name) { form().mouse_move(reachable_point(name)); }
    void move_to(double x, double y) { form().mouse_move({ x, y }); }
    void key(toolkit::Key key) { form().key(key); }
    void advance(toolkit::Millis ms) { clock.advance(ms); }

    // From start through "Jugar" and "JUGAR" to the board in play.
    void start_board()
    {
        click("Jugar");
        click("Ayuda3");
    }

    toolkit::Label& label(std::string_view name) { return form().label(name); }
    toolkit::Picture& picture(std::string_view name) { return form().picture(name); }
    toolkit::Timer& timer(std::string_view name) { return form().timer(name); }
    bool shown(std::string_view name) { return form().control(name).is_shown(); }
    std::string const& caption(std::string_view name) { return label(name).caption(); }
    bool reachable(std::string_view name) { return topmost_point(name).has_value(); }

    toolkit::Point reachable_point(std::string_view name)
    {
        if (auto point = topmost_point(name))
            return *point;
        return form().control(name).bounds().centre();
    }

    toolkit::Clock clock;
    FixedMeasure measure;
    ScriptedRandom random;
    app::Form1 form1;

private:
    std::optional<toolkit::Point> topmost_point(std::string_view name)
    {
        auto& control = form().control(name);
        toolkit::Rect r = control.bounds();
        if (form().control_at(r.centre()) == &control)
            return r.centre();
        constexpr int steps = 16;
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; j < steps; ++j) {
                toolkit::Point p { r.left + r.width * (i + 0.5) / steps, r.top + r.height * (j + 0.5) / steps };
                if (form().control_at(p) == &control)
                    return p;
            }
        }
        return {};
    }
};

}
