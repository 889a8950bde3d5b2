// The game's one window: its controls as stored, its timers, and the random source its handlers draw on.
#pragma once

#include "game/sequences.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/random.h"
#include "toolkit/text_measure.h"

#include <string_view>

namespace app {

inline constexpr toolkit::Rect form1_rect { 0, 0, 10095, 7065 };

class Form1 {
public:
    // Builds every control in its stored state and attaches every handler; nothing runs yet.
    Form1(toolkit::Clock&, toolkit::TextMeasure&, toolkit::Random&);

    toolkit::Form& form() { return m_form; }
    toolkit::Form const& form() const { return m_form; }
    toolkit::Random& random() { return m_random; }
    toolkit::Clock& clock() { return m_form.clock(); }

    // The controls by the names the handlers use.
    toolkit::Label& label(std::string_view name) { return m_form.label(name); }
    toolkit::Label& label(std::string_view array, int index) { return m_form.label(array, index); }
    toolkit::Picture& picture(std::string_view name) { return m_form.picture(name); }
    toolkit::Control& control(std::string_view name) { return m_form.control(name); }
    toolkit::Timer& timer(std::string_view name) { return m_form.timer(name); }

    // The pairs each running match or prize sequence will count at its end.
    game::RunPairs& run_pairs() { return m_run_pairs; }

private:
    toolkit::Form m_form;
    toolkit::Random& m_random;
    game::RunPairs m_run_pairs;
};

// Adds the stored controls and timers of the window, from the top of the stacking down.
void describe_form1(toolkit::Form&);
// Attaches every click, mouse-move and tick handler of the window.
void attach_handlers(Form1&);

}
