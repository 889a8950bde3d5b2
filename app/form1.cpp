// The game's one window, built from its stored description.
#include "app/form1.h"

namespace app {

Form1::Form1(toolkit::Clock& clock, toolkit::TextMeasure& text_measure, toolkit::Random& random)
    : m_form("Form1", form1_rect, clock, text_measure)
    , m_random(random)
{
    describe_form1(m_form);
    attach_handlers(*this);
}

}
