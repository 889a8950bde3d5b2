// The mascot's pause menu: opening it, its rules panel, going on and quitting.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

using testing_support::GameHarness;

namespace {

// Drives the pause menu with clicks and a clock moved by hand, then reads back which controls
// show, what their captions say and which timers run. Each test builds its own GameHarness, so no
// state passes between them. Two tests click Pimbal on a fresh board; the other two use a helper
// that opens the menu while a countdown is running.
constexpr char const* menu_pieces[] = { "Fondopregunta1", "Fondopregunta2", "Pimbal1", "Caramelos", "Pimbal2", "Pimbal3",
    "Pimbal4", "Pimbal5" };

// A match under way, then a pick whose countdown runs, then the match's end gives the
// mascot's area back: the menu opens while the countdown and the end check run.
void open_menu_during_a_countdown(GameHarness& h)
{
    h.start_board();
    testing_support::match(h, testing_support::pair_number(5));
    h.advance(100);
    h.click("Uno");
    // The 100 ms before the pick count towards the match's sequence, so this advances just the
    // remainder. The countdown is then match_sequence_ms - 100 old when the menu opens.
    h.advance(testing_support::match_sequence_ms - 100);
    ASSERT_TRUE(h.shown("Pimbal"));
    h.click("Pimbal");
}

TEST(PauseMenu, OpensOverTheBoardWithTheCount)
{
    GameHarness h;
    h.start_board();
    h.click("Pimbal");
    for (char const* piece : menu_pieces)
        EXPECT_TRUE(h.shown(piece)) << piece;
    EXPECT_TRUE(h.shown("Tapon"));
    EXPECT_FALSE(h.shown("Pimbal"));
    EXPECT_EQ(h.caption("Pimbal1"), "¡Tienes");
    EXPECT_EQ(h.caption("Caramelos"), "50");
    EXPECT_EQ(h.caption("Pimbal2"), "caramelos!");

    // Clicks by position, so whatever lies topmost at Uno's centre receives it; the missing border
    // and the unchanged "0" below show that no pick got through.
    h.click_at(h.form().control("Uno").bounds().centre());
    for (char const* text : { "Pimbal1", "Caramelos", "Pimbal2", "Fondopregunta2" })
        h.click(text);
    EXPECT_EQ(h.picture("Uno").border_style(), toolkit::BorderStyle::None);
    EXPECT_EQ(h.caption("B"), "0");
    for (char const* piece : menu_pieces)
        EXPECT_TRUE(h.shown(piece)) << piece;
}

TEST(PauseMenu, PausesNothingAndContinuarLeavesTheQuestionStanding)
{
    GameHarness h;
    open_menu_during_a_countdown(h);
    EXPECT_TRUE(h.timer("Timer4").is_enabled());
    EXPECT_TRUE(h.timer("Timer5").is_enabled());

    // The countdown started 100 ms after the match and runs out under the menu.
    h.advance(9000 - testing_support::match_sequence_ms + 100);
    // The pick is now (match_sequence_ms - 100) + (9000 - match_sequence_ms + 100) = 9000 ms old,
    // whatever the sequence's length.
    EXPECT_TRUE(h.shown("Tiempo"));
    EXPECT_TRUE(h.shown("Pregunta"));

    h.click("Pimbal4");
    for (char const* piece : menu_pieces)
        EXPECT_FALSE(h.shown(piece)) << piece;
    EXPECT_FALSE(h.shown("Tapon"));
    EXPECT_TRUE(h.shown("Pimbal"));
    for (char const* standing : { "Tiempo", "Pregunta", "R1", "R2", "R3" })
        EXPECT_TRUE(h.shown(standing)) << standing;
}

TEST(PauseMenu, RulesOverTheMenuAndCerrarBringsItBack)
{
    GameHarness h;
    h.start_board();
    h.click("Pimbal");
    h.click("Pimbal3");
    for (char const* up : { "Ayuda2", "Ayuda", "Ayuda4", "Tapon" })
        EXPECT_TRUE(h.shown(up)) << up;
    EXPECT_EQ(h.caption("Ayuda4"), "CERRAR");
    EXPECT_TRUE(h.shown("Pimbal4")) << "the items stay beneath the rules";
    EXPECT_FALSE(h.reachable("Pimbal4"));
    // Pimbal5 quits the game when clicked, so a form still loaded proves that the click stopped at
    // the rules.
    h.click_at(h.form().control("Pimbal5").bounds().centre());
    EXPECT_FALSE(h.form().is_unloaded()) << "the rules panel covers the menu";

    h.click("Ayuda4");
    for (char const* gone : { "Ayuda2", "Ayuda", "Ayuda4" })
        EXPECT_FALSE(h.shown(gone)) << gone;
    // Tapon belongs to the menu as well as to the rules: closing the rules must leave it up, and
    // Pimbal4 takes it away.
    EXPECT_TRUE(h.shown("Tapon"));
    for (char const* piece : menu_pieces)
        EXPECT_TRUE(h.shown(piece)) << piece;

    h.click("Pimbal4");
    EXPECT_FALSE(h.shown("Tapon"));
    EXPECT_TRUE(h.shown("Pimbal"));
    h.click("Uno");
    EXPECT_EQ(h.picture("Uno").border_style(), toolkit::BorderStyle::Single);
}

TEST(PauseMenu, DejarDeJugarQuitsAtOnceWhileTheCountdownRuns)
{
    GameHarness h;
    open_menu_during_a_countdown(h);
    // Timer4 and Timer5 are still enabled at this click, as the earlier test with the same helper
    // checks.
    h.click("Pimbal5");
    EXPECT_FALSE(h.form().is_shown());
    EXPECT_TRUE(h.form().is_unloaded());
}

}
