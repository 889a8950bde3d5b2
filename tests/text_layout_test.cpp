// The texts whose lines are placed by runs of spaces come out line by line as they were laid out,
// with the typefaces the game really draws.
#include "app/form1.h"
#include "game/rules_text.h"
#include "quiz/answers.h"
#include "toolkit/geometry.h"
#include "toolkit/sdl/fonts.h"
#include "toolkit/wrap.h"

#include <gtest/gtest.h>

#include "support/scripted_random.h"

#include <string>
#include <vector>

namespace {

struct Line {
    int left;  // where the first word starts
    int right; // where the last word ends
    std::string text;
};

toolkit::sdl::FontLibrary& fonts()
{
    static toolkit::sdl::FontLibrary library;
    return library;
}

std::vector<Line> lay_out(std::string const& text, toolkit::Font const& font, double width_twips)
{
    std::vector<Line> result;
    auto measure = [&](std::string_view s) { return fonts().width_px(font, s); };
    for (auto const& line : toolkit::wrap_text(text, toolkit::to_pixels(width_twips), measure)) {
        Line out { line.words.empty() ? 0 : line.words.front().x, line.width, "" };
        for (auto const& word : line.words)
            out.text += (out.text.empty() ? "" : " ") + std::string(word.text);
        if (!out.text.empty())
            result.push_back(out);
    }
    return result;
}

TEST(TextLayout, RulesTextPutsTheHeadingAndEachRuleOnALineOfItsOwn)
{
    auto lines = lay_out(game::rules_text(), { "Tahoma", 14.25 }, 7215);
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
    // The heading and its underline stand about the middle of the 481 px panel, and the rules
    // share one left edge, their continuation lines indented past it.
    for (int i : { 0, 1 })
        EXPECT_NEAR((lines[i].left + lines[i].right) / 2.0, 481 / 2.0, 20) << lines[i].text;
    for (int i : { 3, 4, 5, 8 })
        EXPECT_EQ(lines[i].left, lines[2].left) << lines[i].text;
    for (int i : { 6, 7, 9, 10 })
        EXPECT_GT(lines[i].left, lines[2].left) << lines[i].text;
}

TEST(TextLayout, WrongAnswerMessageStandsAsTwoPhrasesInThePanel)
{
    auto lines = lay_out(quiz::wrong_answer_message(), { "Amelia BT", 27.75 }, 6735);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "¡Has fallado y has perdido");
    EXPECT_EQ(lines[1].text, "3 caramelos!");
    for (auto const& line : lines) {
        EXPECT_GT(line.left, 0) << line.text;
        EXPECT_LE(line.right, 449) << line.text;
    }
}

}

namespace {

// Every caption of the window that is not placed by runs of spaces shows whole in its box: no
// word broken inside, no line cut off at the bottom.
TEST(TextLayout, EveryStoredCaptionFitsItsBox)
{
    toolkit::Clock clock;
    testing_support::ScriptedRandom random;
    app::Form1 form1(clock, fonts(), random);
    for (auto* control : form1.form().stacking()) {
        if (control->kind() != toolkit::ControlKind::Label || control->rect().top >= 14000)
            continue;
        auto const& label = static_cast<toolkit::Label const&>(*control);
        // Auto-sized labels take their caption's width; the spaced texts have tests of their own.
        if (label.style().auto_size == toolkit::AutoSize::On || label.caption().find("  ") != std::string::npos)
            continue;
        toolkit::Rect box = label.bounds();
        auto lines = lay_out(label.caption(), label.font(), box.width);
        int height = int(lines.size()) * fonts().line_height_px(label.font());
        EXPECT_LE(height, toolkit::to_pixels(box.height) + 1) << label.name() << " \"" << label.caption() << '"';
        for (auto const& line : lines)
            EXPECT_LE(line.right, toolkit::to_pixels(box.width)) << label.name();
    }
}

}
