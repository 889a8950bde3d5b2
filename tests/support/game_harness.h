// Drives Form1 headless through the same dispatch path as the window, on a virtual clock.
#pragma once

#include "app/form1.h"
#include "support/fixed_measure.h"
#include "support/locate.h"
#include "support/scripted_random.h"

#include <string_view>

namespace testing_support {

class GameHarness {
public:
    GameHarness()
        : form1(clock, measure, random)
    {
    }

    toolkit::Form& form() { return form1.form(); }

    // Clicks the control where hit testing gives it the click (its centre when nothing covers
    // that); a control hidden or covered everywhere is clicked at its centre, where whatever
    // lies on top gets it.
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
    bool reachable(std::string_view name) { return topmost_point(form(), form().control(name)).has_value(); }
    toolkit::Point reachable_point(std::string_view name) { return click_point(form(), form().control(name)); }

    toolkit::Clock clock;
    FixedMeasure measure;
    ScriptedRandom random;
    app::Form1 form1;
};

}
