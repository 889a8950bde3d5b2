// The end check after the last pair, the end screen and its blinking stripes.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::GameHarness;

namespace {

// What must be up together when the end screen appears. Tapon is not listed because it comes up
// earlier, on its own.
constexpr char const* end_screen_pieces[] = { "Ayuda2", "findibujos", "Findibujos1", "Findibujos2", "Findibujos3",
    "Caramelos2", "Findibujos4", "Findibujos5", "Findibujos6", "Findibujos7", "Findibujos8", "Findibujos9", "Nuevojuego",
    "Finalsalir", "Label2jugar", "Label2salir", "Labeljugar", "Labelsalir" };

constexpr toolkit::Colour light = 0xFFC0C0;
constexpr toolkit::Colour dark = 0xC00000;

// Every test here needs a finished board, so the fixture holds the game and the steps that lead to
// its last count and on to the end screen.
class EndScreen : public testing::Test {
protected:
    // Plays 59 pairs to their count, then the last; leaves the clock at the moment the last pair is counted.
    void play_to_the_last_count()
    {
        h.start_board();
        // Stops at 59 to look at the state just before the end: the end check is already running
        // on Timer5 but must not act or count yet.
        for (int number = 1; number < 60; ++number)
            testing_support::match_and_wait(h, testing_support::pair_number(number));
        ASSERT_EQ(h.caption("Contadordibujos"), "59");
        ASSERT_TRUE(h.timer("Timer5").is_enabled());
        EXPECT_FALSE(h.shown("Tapon")) << "with 59 pairs counted the end check changes nothing";
        EXPECT_EQ(h.caption("Contadortimer5"), "0");

        // Only matches, without the wait of match_and_wait, so the clock can be stopped at the
        // count itself, from which the timing test measures.
        testing_support::match(h, testing_support::pair_number(60));
        testing_support::advance_until(h, [&] { return h.caption("Contadordibujos") == "60"; });
        // Catches a count that never came. It ends only this helper, so a test that called it
        // still runs on and reports its own failures too.
        ASSERT_EQ(h.caption("Contadordibujos"), "60");
    }

    toolkit::Millis wait_for_end_screen()
    {
        return testing_support::advance_until(h, [&] { return h.shown("Labeljugar"); });
    }

    GameHarness h;
};

TEST_F(EndScreen, ComesUpWholeBetween540And600MsAfterTheLastCount)
{
    play_to_the_last_count();
    toolkit::Millis const counted_at = h.clock.now();
    EXPECT_TRUE(h.shown("Pimbal")) << "the last run's end gives the mascot's area back";

    // Tapon comes first, within 60 ms of the count, while the end screen's texts are still hidden.
    EXPECT_LE(testing_support::advance_until(h, [&] { return h.shown("Tapon"); }), 60);
    EXPECT_FALSE(h.shown("Labeljugar"));
    EXPECT_TRUE(h.shown("Pimbal")) << "clickable above Tapon until the end screen";

    wait_for_end_screen();
    // Measured from the count and not from Tapon, so the 60 ms allowed above are part of the 540
    // to 600 range.
    toolkit::Millis const after = h.clock.now() - counted_at;
    EXPECT_GE(after, 540);
    EXPECT_LE(after, 600);

    for (char const* piece : end_screen_pieces)
        EXPECT_TRUE(h.shown(piece)) << piece;
    EXPECT_EQ(h.caption("Caramelos2"), "360");
    EXPECT_EQ(h.caption("Findibujos1"), "¡Felicidades!");
    EXPECT_FALSE(h.shown("Pimbal"));
    EXPECT_TRUE(h.shown("Tapon"));
    EXPECT_FALSE(h.shown("oh"));
    EXPECT_FALSE(h.timer("Timer5").is_enabled());
    EXPECT_TRUE(h.timer("Timer8").is_enabled());
    EXPECT_EQ(h.caption("Contadortimer5"), "0");
}

TEST_F(EndScreen, FourWrongAnswersLeave348)
{
    h.start_board();
    h.advance(1000);
    // Candies are lost before any pair is matched, so all 60 pairs are still there to be won. Each
    // wrong answer costs 3: 360 - 4 * 3 = 348.
    for (int n = 0; n < 4; ++n)
        testing_support::lose_candies_once(h);
    for (auto const& pair : game::pairs)
        testing_support::match_and_wait(h, pair);
    wait_for_end_screen();
    EXPECT_EQ(h.caption("Caramelos2"), "348");
}

// From a counter of 0 the middle stripe lights at the 5th tick; after that the colours repeat every
// 46 ticks: the middle stripe alone light for 15, the four outer ones for 15, all dark for 16.
TEST_F(EndScreen, StripesBlinkInACycleOf46Ticks)
{
    play_to_the_last_count();
    wait_for_end_screen();
    char const* const outer[] = { "Findibujos6", "Findibujos7", "Findibujos8", "Findibujos9" };
    // The 4 dark ticks of the start and three full cycles, 142 ticks in all, so the repeat is
    // checked and not just the first round.
    for (int tick = 1; tick <= 4 + 3 * 46; ++tick) {
        h.advance(60);
        toolkit::Colour middle = dark;
        toolkit::Colour others = dark;
        if (tick >= 5) {
            // Tick 5 is phase 0 and lights the middle stripe, tick 20 is phase 15 and hands over
            // to the outer ones, tick 35 is phase 30 and turns all dark, and tick 51 is phase 0
            // again.
            int const phase = (tick - 5) % 46;
            middle = phase < 15 ? light : dark;
            others = phase >= 15 && phase < 30 ? light : dark;
        }
        ASSERT_EQ(h.label("Findibujos5").back_colour(), middle) << "tick " << tick;
        for (char const* stripe : outer)
            ASSERT_EQ(h.label(stripe).back_colour(), others) << stripe << ", tick " << tick;
    }
    // After 142 ticks the counter must have gone back at least twice instead of growing on.
    EXPECT_LE(h.label("Contadortimer8").number(), 50);
}

TEST_F(EndScreen, OnlyTheTwoTextsTakeAClick)
{
    play_to_the_last_count();
    wait_for_end_screen();
    auto const& area = h.form().control("Label2jugar").bounds();
    // A spot close to the top left corner of Label2jugar, away from its middle, must not start a
    // new game.
    h.click_at(area.left + 60, area.top + 60);
    h.advance(1000);
    for (char const* name : { "findibujos", "Findibujos5", "Caramelos2", "Ayuda2", "Label2salir", "Uno" }) {
        h.click(name);
        // A second between clicks keeps two of them from counting as a double click and gives
        // anything wrongly started time to show.
        h.advance(1000);
    }
    EXPECT_TRUE(h.shown("Labeljugar"));
    EXPECT_FALSE(h.form().is_unloaded());
}

}
