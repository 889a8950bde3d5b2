// A text label: caption, typeface, colours, alignment, and either one auto-sized line or wrapped text.
#pragma once

#include "toolkit/colour.h"
#include "toolkit/control.h"
#include "toolkit/font.h"

#include <optional>
#include <string>

namespace toolkit {

enum class BackStyle { Transparent, Opaque };
enum class Alignment { Left, Centre };
enum class AutoSize { Off, On };

struct LabelStyle {
    Font font {};
    Colour fore { 0x000000 };
    Colour back { 0xFFFFFF };
    BackStyle back_style { BackStyle::Opaque };
    Alignment alignment { Alignment::Left };
    AutoSize auto_size { AutoSize::Off };
};

class Label final : public Control {
public:
    Label(std::string name, Rect, LabelStyle, std::string caption);

    std::string const& caption() const { return m_caption; }
    void set_caption(std::string);

    // The caption read as a whole number (empty reads 0) and written back as decimal text.
    long number() const;
    void set_number(long);

    LabelStyle const& style() const { return m_style; }
    Font const& font() const { return m_style.font; }
    Colour fore_colour() const { return m_style.fore; }
    void set_fore_colour(Colour);
    Colour back_colour() const { return m_style.back; }
    void set_back_colour(Colour);

    // An auto-sized label is one line as wide as its caption; a centred one keeps its stored middle.
    Rect bounds() const override;

private:
    void invalidate_layout() override { m_text_width_px.reset(); }

    LabelStyle m_style;
    std::string m_caption;
    mutable std::optional<int> m_text_width_px;
};

}
