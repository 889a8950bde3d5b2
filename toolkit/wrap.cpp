// Word wrap at spaces, with runs of spaces wrapping like text.
#include "toolkit/wrap.h"
#include "toolkit/utf8.h"

namespace toolkit {

namespace {

class LineBuilder {
public:
    explicit LineBuilder(int width)
        : m_width(width)
    {
    }

    // The limit is inclusive: in a width of 10, an advance of 4 still fits at 6 but not at 7.
    bool fits(int advance) const { return m_x + advance <= m_width; }
    bool is_empty() const { return m_x == 0; }
    void add_space(int advance) { m_x += advance; }
    void add_word(std::string_view word, int advance)
    {
        m_line.words.push_back({ m_x, word });
        m_x += advance;
        // The width is taken only after a word. With a word of 6 and a space of 2, the position is
        // 8 but the line's width stays 6.
        m_line.width = m_x;
    }
    void break_line(std::vector<WrappedLine>& lines)
    {
        lines.push_back(std::move(m_line));
        m_line = {};
        m_x = 0;
    }
    void finish(std::vector<WrappedLine>& lines)
    {
        // A last line of spaces alone is kept, with no words and width 0, while empty text yields
        // no lines.
        if (!m_line.words.empty() || m_x > 0)
            lines.push_back(std::move(m_line));
    }

private:
    int m_width;
    int m_x { 0 };
    WrappedLine m_line;
};

}

std::vector<WrappedLine> wrap_text(std::string_view text, int width_px, MeasureFunction const& measure)
{
    std::vector<WrappedLine> lines;
    LineBuilder line(width_px);
    int const space = measure(" ");
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            // An empty line takes the space even when it is too wide; breaking there would only
            // add blank lines.
            if (!line.fits(space) && !line.is_empty())
                line.break_line(lines);
            line.add_space(space);
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view word = text.substr(i, end - i);
        int advance = measure(word);
        if (!line.fits(advance) && !line.is_empty())
            line.break_line(lines);
        if (line.fits(advance)) {
            line.add_word(word, advance);
            i = end;
            continue;
        }
        // A word wider than a whole line breaks where it must, at least one character a line.
        std::size_t cut = 0;
        // The first character is taken unmeasured, so every round moves on, however narrow the
        // line.
        utf8::next(word, cut);
        while (cut < word.size()) {
            std::size_t next = cut;
            utf8::next(word, next);
            if (!line.fits(measure(word.substr(0, next))))
                break;
            cut = next;
        }
        line.add_word(word.substr(0, cut), measure(word.substr(0, cut)));
        line.break_line(lines);
        // Only the piece is consumed. With characters of 4 in a width of 10, "abcde" becomes "ab",
        // "cd" and "e".
        i += cut;
    }
    line.finish(lines);
    return lines;
}

}
