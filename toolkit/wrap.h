// Word wrap at spaces, in which a run of spaces wraps like text: each space takes its width and
// the spaces that do not fit carry over to the next line, so runs of spaces can place lines.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace toolkit {

struct WrappedWord {
    int x { 0 };           // pixels from the start of the line
    std::string_view text; // a view into the wrapped text
};

struct WrappedLine {
    std::vector<WrappedWord> words;
    int width { 0 }; // to the end of the last word; spaces after it do not count
};

using MeasureFunction = std::function<int(std::string_view)>;

std::vector<WrappedLine> wrap_text(std::string_view text, int width_px, MeasureFunction const& measure);

}
