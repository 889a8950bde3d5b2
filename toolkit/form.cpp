// Stacking, lookup by name, and the dispatch of pointer and key input.
#include "toolkit/form.h"

#include <cmath>
#include <stdexcept>

namespace toolkit {

// Owns the controls and routes pointer input through control_at. A press remembers its control and
// the release clicks it only if it is still the one found there; moves track the hovered control
// and run the tooltip timer. Property changes arrive as rectangles that invalidate merges into one
// damage box, kept until mark_painted clears it. The clock must outlive the form, because the
// destructor hands the timer back to it.
Form::Form(std::string name, Rect rect, Clock& clock, TextMeasure& text_measure)
    : m_name(std::move(name))
    , m_rect(rect)
    , m_clock(clock)
    , m_text_measure(text_measure)
    , m_tooltip_timer(clock.add_timer("tooltip", tooltip_delay, Listing::Unlisted))
{
    m_tooltip_timer.set_on_tick([this] {
        // Stopping here makes the wait a single tick; the timer runs again only when mouse_move
        // starts it for a newly entered control.
        m_tooltip_timer.stop();
        m_tooltip_rested = true;
    });
}

Form::~Form() { m_clock.remove_timer(m_tooltip_timer); }

void Form::adopt(std::unique_ptr<Control> control)
{
    control->m_form = this;
    m_stacking.push_back(control.get());
    // The key is a view into the control's own name, so it stays valid only while the control
    // lives and its name is left unchanged.
    auto [_, inserted] = m_by_name.emplace(control->name(), control.get());
    if (!inserted)
        throw std::logic_error("two controls named " + control->name());
    std::string const& name = control->name();
    if (auto open = name.find('('); open != std::string::npos && name.back() == ')') {
        // For "A(7)" the array name is "A", and stoul reads 7 from "7)" and stops at the bracket.
        // The vector then grows to 8 entries, with null for indexes not added yet.
        auto& members = m_arrays[name.substr(0, open)];
        std::size_t index = std::stoul(name.substr(open + 1));
        if (members.size() <= index)
            members.resize(index + 1, nullptr);
        members[index] = control.get();
    }
    m_controls.push_back(std::move(control));
}

Control* Form::find(std::string_view name) const
{
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? nullptr : it->second;
}

Control& Form::control(std::string_view name) const
{
    if (auto* control = find(name))
        return *control;
    throw std::out_of_range("no control named " + std::string(name));
}

template<typename T>
T& Form::typed(std::string_view name, ControlKind kind) const
{
    Control& found = control(name);
    // The kind tag is what makes the static_cast below valid, so each control class must pass its
    // own kind to the base.
    if (found.kind() != kind)
        throw std::logic_error(std::string(name) + " is not of the kind asked for");
    return static_cast<T&>(found);
}

Label& Form::label(std::string_view name) const { return typed<Label>(name, ControlKind::Label); }

Label& Form::label(std::string_view array, int index) const
{
    auto it = m_arrays.find(array);
    // The sign is tested before the cast to size_t, and a null entry is a gap left by adopt,
    // reported like an index out of range.
    if (it == m_arrays.end() || index < 0 || std::size_t(index) >= it->second.size() || !it->second[index])
        throw std::out_of_range("no control " + std::string(array) + "(" + std::to_string(index) + ")");
    Control& member = *it->second[index];
    if (member.kind() != ControlKind::Label)
        throw std::logic_error(member.name() + " is not of the kind asked for");
    return static_cast<Label&>(member);
}

Picture& Form::picture(std::string_view name) const { return typed<Picture>(name, ControlKind::Picture); }
Shape& Form::shape(std::string_view name) const { return typed<Shape>(name, ControlKind::Shape); }
Button& Form::button(std::string_view name) const { return typed<Button>(name, ControlKind::Button); }

Timer& Form::timer(std::string_view name) const
{
    if (auto* timer = m_clock.find_timer(std::string(name)))
        return *timer;
    throw std::out_of_range("no timer named " + std::string(name));
}

Control* Form::control_at(Point p) const
{
    // The list runs from the top down, so the first hit wins; a hidden or disabled control lets
    // the point through to whatever lies beneath.
    for (auto* control : m_stacking) {
        if (control->is_shown() && control->is_enabled() && control->bounds().contains(p))
            return control;
    }
    return nullptr;
}

void Form::mouse_down(Point p)
{
    dismiss_tooltip();
    // Presses at 1000 and 1499 ms no more than 60 twips apart (4 px at 15) make a double; at 1500
    // ms the second counts as a fresh click.
    Millis now = m_clock.now();
    // The window, not the control, sees a double click: a first click that hides its control
    // must not let the second press pick whatever lay beneath.
    m_press_is_double = m_last_press && now - m_last_press->time < double_click_time
        && std::hypot(p.x - m_last_press->at.x, p.y - m_last_press->at.y) <= to_twips(double_click_distance_px);
    if (m_press_is_double)
        m_last_press.reset(); // a third press starts a new click
    else
        m_last_press = Press { p, now };
    m_pressed = control_at(p);
}

void Form::mouse_up(Point p)
{
    Control* pressed = m_pressed;
    // Cleared before anything else, so a second release without a new press clicks nothing.
    m_pressed = nullptr;
    if (!pressed || m_press_is_double)
        return;
    if (control_at(p) == pressed)
        pressed->click();
}

void Form::click_at(Point p)
{
    mouse_down(p);
    mouse_up(p);
}

void Form::mouse_move(Point p)
{
    Control* target = control_at(p);
    m_pointer = p;
    // Moves within one control leave the timer and a raised tooltip alone; only a change of
    // target, including to none, resets them.
    if (target != m_hovered) {
        m_hovered = target;
        dismiss_tooltip();
        if (target && !target->tooltip().empty())
            m_tooltip_timer.start();
    }
    if (target)
        target->mouse_move();
}

void Form::key(Key key)
{
    if (key == Key::Other)
        return;
    // The one focusable control holds the focus and is the default button, so Enter and Space
    // both press it.
    for (auto* control : m_stacking) {
        if (control->kind() == ControlKind::Button && static_cast<Button*>(control)->is_default()) {
            static_cast<Button*>(control)->press();
            return;
        }
    }
}

MousePointer Form::pointer_shape() const
{
    Control* under = control_at(m_pointer);
    return under ? under->pointer() : MousePointer::Default;
}

void Form::dismiss_tooltip()
{
    m_tooltip_timer.stop();
    m_tooltip_rested = false;
}

std::optional<Tooltip> Form::tooltip() const
{
    // m_hovered changes only on a pointer move, so the fresh lookup drops the tooltip of a control
    // hidden, disabled or covered since then.
    if (!m_tooltip_rested || !m_hovered || m_hovered->tooltip().empty() || control_at(m_pointer) != m_hovered)
        return {};
    return Tooltip { m_hovered->tooltip(), m_pointer };
}

std::optional<Rect> Form::damage() const { return m_damage; }

void Form::invalidate()
{
    m_dirty = true;
    m_damage = m_rect;
}

void Form::invalidate(Rect const& area)
{
    // Set even when the area clips to nothing, so a form can be dirty while damage() is empty.
    m_dirty = true;
    Rect seen = area.intersected(m_rect);
    if (seen.is_empty())
        return;
    if (!m_damage) {
        m_damage = seen;
        return;
    }
    // Both far edges are taken before left and top move, since right() and bottom() derive from
    // them. Merging left 40, width 20 into left 100, width 50 gives right 150, left 40 and width
    // 110.
    double right = std::fmax(m_damage->right(), seen.right());
    double bottom = std::fmax(m_damage->bottom(), seen.bottom());
    m_damage->left = std::fmin(m_damage->left, seen.left);
    m_damage->top = std::fmin(m_damage->top, seen.top);
    m_damage->width = right - m_damage->left;
    m_damage->height = bottom - m_damage->top;
}

void Form::mark_painted()
{
    m_dirty = false;
    m_damage.reset();
}

void Form::refresh()
{
    if (m_refresh_handler)
        m_refresh_handler();
}

void Form::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    invalidate();
}

}
