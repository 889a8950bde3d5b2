// The texts whose lines are placed by runs of spaces come out line by line as they were laid out,
// with the typefaces the game really draws and at the window's line height.
#include "app/form1.h"
#include "app/typefaces.h"
#include "quiz/answers.h"
#include "toolkit/geometry.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/wrap.h"

#include <gtest/gtest.h>

#include "support/scripted_random.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Line {
    int index; // counting the lines of spaces alone too
    int left;  // where the first word starts
    int right; // where the last word ends
    std::string text;
};

toolkit::sdl::FontLibrary& fonts()
{
    static toolkit::sdl::FontLibrary library(app::typefaces());
    return library;
}

// The lines that hold words, as the painter wraps them.
std::vector<Line> lay_out(std::string const& text, toolkit::Font const& font, double width_twips)
{
    std::vector<Line> result;
    auto measure = [&](std::string_view s) { return fonts().width_px(font, s); };
    int index = 0;
    for (auto const& line : toolkit::wrap_text(text, toolkit::to_pixels(width_twips), measure)) {
        Line out { index++, line.words.empty() ? 0 : line.words.front().x, line.width, "" };
        for (auto const& word : line.words)
            out.text += (out.text.empty() ? "" : " ") + std::string(word.text);
        if (!out.text.empty())
            result.push_back(out);
    }
    return result;
}

class TextLayout : public testing::Test {
protected:
    toolkit::Label const& label(char const* name) { return form1.form().label(name); }
    // Where the last line of words ends below the top of its label.
    int bottom_of(std::vector<Line> const& lines, toolkit::Font const& font)
    {
        return (lines.back().index + 1) * fonts().line_height_px(font);
    }

    toolkit::Clock clock;
    testing_support::ScriptedRandom random;
    app::Form1 form1 { clock, fonts(), random };
};

TEST_F(TextLayout, RulesTextPutsTheHeadingAndEachRuleOnALineOfItsOwnInsideItsPanel)
{
    auto const& rules = label("Ayuda");
    auto lines = lay_out(rules.caption(), rules.font(), rules.rect().width);
    std::vector<std::string> const expected {
        "Reglas del juego",
        "_____________",
        "1º- Deberás emparejar todos los dibujos",
        "2º- Dispones de 50 caramelos",
        "3º- Por cada acierto ganarás 5 caramelos",
        "4º- Tendrás 15 segundos para emparejar dos",
        "dibujos, si no lo consigues en ese tiempo",
        "habrás fallado",
        "5º- Por cada fallo, como penalización tendrás que",
        "contestar una pregunta, si no la aciertas perderás",
        "3 caramelos",
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].text, expected[i]) << "line " << i;
    // The heading and its underline stand about the middle of the panel, and the rules share one
    // left edge, their continuation lines indented past it.
    int const width = toolkit::to_pixels(rules.rect().width);
    for (int i : { 0, 1 })
        EXPECT_NEAR((lines[i].left + lines[i].right) / 2.0, width / 2.0, 20) << lines[i].text;
    for (int i : { 3, 4, 5, 8 })
        EXPECT_EQ(lines[i].left, lines[2].left) << lines[i].text;
    for (int i : { 6, 7, 9, 10 })
        EXPECT_GT(lines[i].left, lines[2].left) << lines[i].text;
    for (auto const& line : lines)
        EXPECT_LE(line.right, width) << line.text;
    EXPECT_LE(bottom_of(lines, rules.font()), toolkit::to_pixels(rules.rect().height)) << "the last rule stays in the panel";
}

TEST_F(TextLayout, WrongAnswerMessageStandsAsTwoPhrasesInThePanel)
{
    auto const& panel = label("Fondopregunta2");
    auto lines = lay_out(quiz::wrong_answer_message(), panel.font(), panel.rect().width);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "¡Has fallado y has perdido");
    EXPECT_EQ(lines[1].text, "3 caramelos!");
    for (auto const& line : lines) {
        EXPECT_GT(line.left, 0) << line.text;
        EXPECT_LE(line.right, toolkit::to_pixels(panel.rect().width)) << line.text;
    }
    EXPECT_LE(bottom_of(lines, panel.font()), toolkit::to_pixels(panel.rect().height)) << "the second phrase stays in the panel";
}

std::vector<std::string> words_of(std::string const& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Every caption of the window that is not placed by runs of spaces keeps to its box's width with
// no word broken inside. (That no line stands below its box is seen on the painted pixels.)
TEST_F(TextLayout, EveryStoredCaptionKeepsToItsWidthWithWholeWords)
{
    for (auto* control : form1.form().stacking()) {
        if (control->kind() != toolkit::ControlKind::Label || control->rect().top >= 14000)
            continue;
        auto const& label = static_cast<toolkit::Label const&>(*control);
        // Auto-sized labels take their caption's width; the spaced texts have tests of their own.
        if (label.style().auto_size == toolkit::AutoSize::On || label.caption().find("  ") != std::string::npos)
            continue;
        auto lines = lay_out(label.caption(), label.font(), label.rect().width);
        std::vector<std::string> laid_out;
        for (auto const& line : lines) {
            EXPECT_LE(line.right, toolkit::to_pixels(label.rect().width)) << label.name();
            for (auto& word : words_of(line.text))
                laid_out.push_back(word);
        }
        EXPECT_EQ(laid_out, words_of(label.caption())) << label.name();
    }
}

}
