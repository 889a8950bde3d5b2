// The game's one window: its controls as stored, its timers, and the context its handlers work on.
#pragma once

#include "game/context.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/random.h"
#include "toolkit/text_measure.h"

namespace app {

inline constexpr toolkit::Rect form1_rect { 0, 0, 10095, 7065 };

class Form1 {
public:
    // Builds every control in its stored state and attaches every handler; nothing runs yet.
    Form1(toolkit::Clock&, toolkit::TextMeasure&, toolkit::Random&);

    toolkit::Form& form() { return m_form; }
    toolkit::Form const& form() const { return m_form; }
    toolkit::Clock& clock() { return m_form.clock(); }
    game::Context& context() { return m_context; }

private:
    toolkit::Form m_form;
    game::Context m_context;
};

// Adds the stored controls and timers of the window, from the top of the stacking down.
void describe_form1(toolkit::Form&);
// Attaches every click, mouse-move and tick handler of the window to the context's handlers.
void attach_handlers(toolkit::Form&, game::Context&);

}
