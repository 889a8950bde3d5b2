// The base of every control, and the simple control kinds.
#include "toolkit/button.h"
#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "toolkit/shape.h"

namespace toolkit {

// Setters here return early when the value is the same, so only a real change reaches the form as
// a rectangle to repaint. A move saves bounds() before writing m_rect, and geometry_changed then
// marks the old place and the new one. Until a form adopts the control, m_form is null and changes
// are only stored.
Control::Control(ControlKind kind, std::string name, Rect rect)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_rect(rect)
{
}

void Control::changed()
{
    if (m_form)
        m_form->invalidate(m_shown ? bounds() : Rect {});
}

void Control::geometry_changed(Rect const& before)
{
    // Cached measurements must go before changed() asks for bounds(), or an auto-sized label would
    // mark its old width.
    invalidate_layout();
    if (m_form)
        m_form->invalidate(m_shown ? before : Rect {});
    changed();
}

void Control::set_top(double top)
{
    if (top == m_rect.top)
        return;
    Rect before = bounds();
    m_rect.top = top;
    geometry_changed(before);
}

void Control::set_left(double left)
{
    if (left == m_rect.left)
        return;
    Rect before = bounds();
    m_rect.left = left;
    geometry_changed(before);
}

void Control::set_shown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Marks the place when hiding as well as showing; changed() would pass an empty Rect once
    // m_shown is false, leaving the hidden control's picture on screen.
    if (m_form)
        m_form->invalidate(bounds());
}

void Control::click() const
{
    if (m_on_click)
        m_on_click();
}

void Control::mouse_move() const
{
    if (m_on_mouse_move)
        m_on_mouse_move();
}

Picture::Picture(std::string name, Rect rect, std::string image)
    : Control(ControlKind::Picture, std::move(name), rect)
    , m_image(std::move(image))
{
}

void Picture::set_border_style(BorderStyle style)
{
    if (style == m_border_style)
        return;
    m_border_style = style;
    changed();
}

Shape::Shape(std::string name, Rect rect, Colour fill, Colour border)
    : Control(ControlKind::Shape, std::move(name), rect)
    , m_fill(fill)
    , m_border(border)
{
}

Button::Button(std::string name, Rect rect, std::string caption, DefaultButton is_default)
    : Control(ControlKind::Button, std::move(name), rect)
    , m_caption(std::move(caption))
    , m_default(is_default)
{
}

}
