// A push button; pressing it from code runs its click handler at once, inside the caller.
#pragma once

#include "toolkit/control.h"

#include <string>

namespace toolkit {

enum class DefaultButton { No, Yes };

class Button final : public Control {
public:
    Button(std::string name, Rect, std::string caption, DefaultButton);

    std::string const& caption() const { return m_caption; }
    bool is_default() const { return m_default == DefaultButton::Yes; }
    void press() const { click(); }

private:
    std::string m_caption;
    DefaultButton m_default;
};

}
