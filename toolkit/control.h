// The base of every control of a form: a named rectangle that can be shown, enabled and clicked.
#pragma once

#include "toolkit/geometry.h"

#include <functional>
#include <string>

namespace toolkit {

class Form;

enum class ControlKind { Label, Picture, Shape, Button };
enum class MousePointer { Default, ArrowQuestion };

class Control {
public:
    using Handler = std::function<void()>;

    Control(ControlKind, std::string name, Rect);
    virtual ~Control() = default;
    Control(Control const&) = delete;
    Control& operator=(Control const&) = delete;

    ControlKind kind() const { return m_kind; }
    std::string const& name() const { return m_name; }

    // The stored rectangle, in twips.
    Rect const& rect() const { return m_rect; }
    // Where the control stands now; auto-sized labels follow their caption.
    virtual Rect bounds() const { return m_rect; }
    void set_top(double);
    void set_left(double);

    bool is_shown() const { return m_shown; }
    void set_shown(bool);
    void show() { set_shown(true); }
    void hide() { set_shown(false); }

    bool is_enabled() const { return m_enabled; }
    void set_enabled(bool enabled) { m_enabled = enabled; }

    std::string const& tooltip() const { return m_tooltip; }
    void set_tooltip(std::string text) { m_tooltip = std::move(text); }
    MousePointer pointer() const { return m_pointer; }
    void set_pointer(MousePointer pointer) { m_pointer = pointer; }

    // A control without a handler for an event still receives it, and so swallows it.
    void set_on_click(Handler handler) { m_on_click = std::move(handler); }
    void set_on_mouse_move(Handler handler) { m_on_mouse_move = std::move(handler); }
    bool has_click_handler() const { return static_cast<bool>(m_on_click); }
    void click() const;
    void mouse_move() const;

    Form* form() const { return m_form; }

protected:
    // Every property change that shows on screen marks the control's place for the next paint;
    // a change of place or size marks where it stood before too.
    void changed();
    void geometry_changed(Rect const& before);

private:
    friend class Form;
    virtual void invalidate_layout() { }

    ControlKind m_kind;
    std::string m_name;
    Rect m_rect;
    bool m_shown { true };
    bool m_enabled { true };
    std::string m_tooltip;
    MousePointer m_pointer { MousePointer::Default };
    Handler m_on_click;
    Handler m_on_mouse_move;
    Form* m_form { nullptr };
};

}
