// Text labels: captions, colours, and the auto-size rule.
#include "toolkit/label.h"

#include "toolkit/form.h"
#include "toolkit/number.h"

namespace toolkit {

// Keeps a caption with its style and derives an auto-sized label's width from the text. bounds()
// measures through the form when first needed and caches the pixel width; geometry_changed drops
// that cache, while colour changes keep it and only repaint.
Label::Label(std::string name, Rect rect, LabelStyle style, std::string caption)
    : Control(ControlKind::Label, std::move(name), rect)
    , m_style(std::move(style))
    , m_caption(std::move(caption))
{
}

void Label::set_caption(std::string caption)
{
    if (caption == m_caption)
        return;
    // Taken while the old caption is still in place, since an auto-sized label's extent depends on
    // it.
    Rect before = bounds();
    m_caption = std::move(caption);
    geometry_changed(before);
}

long Label::number() const { return number_from_caption(m_caption); }

void Label::set_number(long number) { set_caption(caption_from_number(number)); }

void Label::set_fore_colour(Colour colour)
{
    if (colour == m_style.fore)
        return;
    m_style.fore = colour;
    changed();
}

void Label::set_back_colour(Colour colour)
{
    if (colour == m_style.back)
        return;
    m_style.back = colour;
    changed();
}

Rect Label::bounds() const
{
    Rect stored = rect();
    if (m_style.auto_size == AutoSize::Off || !form())
        return stored;
    if (!m_text_width_px)
        m_text_width_px = form()->text_measure().width_px(m_style.font, m_caption);
    double width = to_twips(*m_text_width_px);
    double left = stored.left;
    // Stored left 100 and width 300 put the middle at 250; text 10 px wide is 150 twips, so left
    // becomes 175.
    if (m_style.alignment == Alignment::Centre)
        left = stored.left + stored.width / 2 - width / 2;
    return { left, stored.top, width, stored.height };
}

}
