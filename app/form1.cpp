// The game's one window, built from its stored description.
#include "app/form1.h"

namespace app {

namespace {

// The context resolves its controls by name, so the description comes first.
toolkit::Form& described(toolkit::Form& form)
{
    describe_form1(form);
    return form;
}

}

Form1::Form1(toolkit::Clock& clock, toolkit::TextMeasure& text_measure, toolkit::Random& random)
    : m_form("Form1", form1_rect, clock, text_measure)
    , m_context(described(m_form), random)
{
    attach_handlers(m_form, m_context);
}

}
