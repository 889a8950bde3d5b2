// A window's worth of controls in one stacking order, and the dispatch of input to them.
#pragma once

#include "toolkit/button.h"
#include "toolkit/clock.h"
#include "toolkit/control.h"
#include "toolkit/label.h"
#include "toolkit/picture.h"
#include "toolkit/shape.h"
#include "toolkit/text_measure.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace toolkit {

enum class Key { Enter, Space, Other };

struct Tooltip {
    std::string text;
    Point anchor; // the pointer's place when the tooltip came up
};

class Form {
public:
    // The desktop's double-click time and distance: a second press this soon after the first and
    // this close to it is the second half of a double click, and raises no click, whatever
    // control lies under it.
    static constexpr Millis double_click_time = 500;
    static constexpr double double_click_distance_px = 4;
    // How long the pointer rests on a control before its tooltip comes up; the form's own timer
    // on its clock counts it, so the clock's next due time is the window's one wake-up.
    static constexpr Millis tooltip_delay = 500;

    Form(std::string name, Rect, Clock&, TextMeasure&);
    ~Form();
    Form(Form const&) = delete;
    Form& operator=(Form const&) = delete;

    std::string const& name() const { return m_name; }
    Rect const& rect() const { return m_rect; }
    Clock& clock() const { return m_clock; }
    TextMeasure& text_measure() const { return m_text_measure; }

    // Controls are added from the top of the stacking down.
    template<typename T, typename... Args>
    T& add(Args&&... args)
    {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *control;
        adopt(std::move(control));
        return result;
    }

    // From the top of the stacking down.
    std::vector<Control*> const& stacking() const { return m_stacking; }
    Control* find(std::string_view name) const;
    Control& control(std::string_view name) const;
    Label& label(std::string_view name) const;
    Label& label(std::string_view array, int index) const;
    Picture& picture(std::string_view name) const;
    Shape& shape(std::string_view name) const;
    Button& button(std::string_view name) const;
    Timer& timer(std::string_view name) const;

    // The topmost shown, enabled control whose rectangle holds the point (twips).
    Control* control_at(Point) const;

    // Input, at twip coordinates. A click is a press and a release on the same control.
    void mouse_down(Point);
    void mouse_up(Point);
    void click_at(Point);
    void mouse_move(Point);
    void key(Key);

    // What the pointer looks like where it is, and the tooltip once it has rested long enough on
    // a control that had a tooltip when the pointer came onto it. A press takes the tooltip away
    // until the pointer comes onto another control.
    MousePointer pointer_shape() const;
    std::optional<Tooltip> tooltip() const;

    // Handlers only change properties; the window paints between events. The form is dirty once
    // any property changed, and its damage is the part of the window that must be painted again
    // (none when only hidden or out-of-view controls changed).
    bool is_dirty() const { return m_dirty; }
    std::optional<Rect> damage() const;
    void invalidate();
    void invalidate(Rect const&);
    void mark_painted();
    // Paints the form as it stands, at once, inside the running handler.
    void refresh();
    void set_refresh_handler(std::function<void()> handler) { m_refresh_handler = std::move(handler); }

    // The window itself: hiding it and unloading it, which ends the program's loop.
    bool is_shown() const { return m_shown; }
    void hide();
    void unload() { m_unloaded = true; }
    bool is_unloaded() const { return m_unloaded; }

private:
    void adopt(std::unique_ptr<Control>);
    template<typename T>
    T& typed(std::string_view name, ControlKind) const;
    void dismiss_tooltip();

    struct Press {
        Point at;
        Millis time { 0 };
    };

    std::string m_name;
    Rect m_rect;
    Clock& m_clock;
    TextMeasure& m_text_measure;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<Control*> m_stacking;
    std::unordered_map<std::string_view, Control*> m_by_name;
    // Members of label arrays ("A(7)") by array name and index, so a handler walking an array
    // finds each member without spelling its name.
    std::map<std::string, std::vector<Control*>, std::less<>> m_arrays;

    std::optional<Press> m_last_press;
    Control* m_pressed { nullptr };
    bool m_press_is_double { false };

    Control* m_hovered { nullptr };
    Point m_pointer;
    Timer& m_tooltip_timer;
    bool m_tooltip_rested { false };

    bool m_dirty { true };
    std::optional<Rect> m_damage { m_rect };
    bool m_shown { true };
    bool m_unloaded { false };
    std::function<void()> m_refresh_handler;
};

}
