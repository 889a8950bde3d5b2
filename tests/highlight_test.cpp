// The answers' hover colours: the answer under the pointer purple, the rest navy, reset by the surfaces around.
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <array>

using testing_support::GameHarness;
using toolkit::Colour;

namespace {

constexpr Colour navy = 0x800000;
constexpr Colour purple = 0xC000C0;

void raise_question(GameHarness& h)
{
    h.start_board();
    h.advance(5);
    h.click("Uno");
    h.click("DosA"); // a miss puts the question up
    ASSERT_TRUE(h.shown("R1"));
}

std::array<Colour, 3> answer_colours(GameHarness& h)
{
    return { h.label("R1").fore_colour(), h.label("R2").fore_colour(), h.label("R3").fore_colour() };
}

TEST(AnswerHighlight, PointerWalkOverThePanel)
{
    struct Step {
        char const* over;
        std::array<Colour, 3> colours; // R1, R2, R3
    };
    // Straight from one answer to another, with no move on the panel between them, and off again.
    Step const walk[] = {
        { "R1", { purple, navy, navy } },
        { "R3", { navy, navy, purple } },
        { "R2", { navy, purple, navy } },
        { "Pregunta", { navy, navy, navy } },
        { "R1", { purple, navy, navy } },
        { "Fondopregunta2", { navy, navy, navy } },
        { "R3", { navy, navy, purple } },
        { "Fondopregunta1", { navy, navy, navy } },
    };
    GameHarness h;
    raise_question(h);
    for (auto const& step : walk) {
        SCOPED_TRACE(step.over);
        ASSERT_TRUE(h.reachable(step.over));
        h.move_to(step.over);
        EXPECT_EQ(answer_colours(h), step.colours);
    }
}

TEST(AnswerHighlight, BackingLabelsResetHiddenAnswersAndThePauseMenuItems)
{
    GameHarness h;
    raise_question(h);
    h.move_to("R2");
    h.click("R2"); // the backing labels stay up through the wrong-answer sequence
    h.advance(120);
    EXPECT_EQ(h.label("R2").fore_colour(), purple) << "a hidden answer keeps its colour";
    h.label("Pimbal4").set_fore_colour(0xFF80FF); // as its own hover in the pause menu leaves it
    h.move_to("Fondopregunta2");
    EXPECT_EQ(answer_colours(h), (std::array<Colour, 3> { navy, navy, navy }));
    for (char const* item : { "Pimbal3", "Pimbal4", "Pimbal5" })
        EXPECT_EQ(h.label(item).fore_colour(), 0xC00000u) << item;
}

TEST(AnswerHighlight, AnAnswerClickedWhileLitComesBackLit)
{
    GameHarness h;
    raise_question(h);
    h.move_to("R1");
    h.click("R1");
    h.advance(1000); // the sequence ends and draws a new question
    h.click("Cuatro");
    h.click("CincoA");
    ASSERT_TRUE(h.shown("R1"));
    EXPECT_EQ(answer_colours(h), (std::array<Colour, 3> { purple, navy, navy }));
}

}
