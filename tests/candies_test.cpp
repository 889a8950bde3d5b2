// The candy recount, read where the pause menu shows it.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::GameHarness;

namespace {

struct RecountCase {
    char const* what;
    std::vector<int> matched_pairs; // by number; setup hides both tiles
    // A wrong answer costs three candies, so two of them are written as 6.
    long candies_lost;              // setup writes Caramelosfallo
    char const* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description in place
// of the raw parameter.
void PrintTo(RecountCase const& c, std::ostream* os) { *os << c.what; }

// Reads the numbers from game::pairs, so the "every pair" rows follow that table, and their
// expected totals must change if a pair is added.
std::vector<int> every_pair()
{
    std::vector<int> numbers;
    for (auto const& pair : game::pairs)
        numbers.push_back(pair.number);
    return numbers;
}

class Recount : public testing::TestWithParam<RecountCase> { };

TEST_P(Recount, PauseMenuShowsTheCount)
{
    auto const& c = GetParam();
    GameHarness h;
    h.start_board();
    for (int number : c.matched_pairs)
        testing_support::hide_pair(h, testing_support::pair_number(number));
    // Has to be written before the click on Pimbal, since opening the pause menu shows the count.
    h.label("Caramelosfallo").set_number(c.candies_lost);

    h.click("Pimbal");

    EXPECT_TRUE(h.shown("Caramelos"));
    EXPECT_EQ(h.caption("Caramelos"), c.expected) << c.what;
}

// The total is 50 + 5 for an ordinary pair + 7 for a prize pair - the candies lost: 50 + 3 x 5 + 7
// - 6 = 66. It is not held at zero, as 50 - 51 = -1 shows.
INSTANTIATE_TEST_SUITE_P(Board, Recount,
    testing::Values(RecountCase { "nothing matched", {}, 0, "50" },
        RecountCase { "one ordinary pair", { 1 }, 0, "55" },
        RecountCase { "the prize pair 36", { 36 }, 0, "57" },
        RecountCase { "three ordinary pairs, prize 51, two wrong answers", { 2, 3, 4, 51 }, 6, "66" },
        RecountCase { "every pair", every_pair(), 0, "360" },
        RecountCase { "every pair, four wrong answers", every_pair(), 12, "348" },
        RecountCase { "seventeen wrong answers", {}, 51, "-1" },
        RecountCase { "two pairs, twenty wrong answers", { 10, 20 }, 60, "0" }));

TEST(Recount, OnlyTheNumberWordTileCounts)
{
    GameHarness h;
    h.start_board();
    // UnoA is hidden while Uno stays, which adds nothing; Dos is hidden while DosA stays, which
    // adds 5.
    h.form().control("UnoA").hide();
    h.form().control("Dos").hide();
    h.click("Pimbal");
    EXPECT_EQ(h.caption("Caramelos"), "55");
}

TEST(Recount, AMatchedPairCountsBeforeItsSequenceCountsIt)
{
    GameHarness h;
    h.start_board();
    testing_support::match(h, testing_support::pair_number(5));
    h.advance(300);
    testing_support::match(h, testing_support::pair_number(36));
    // The match run ends first and gives the mascot's area back while the prize run goes on.
    h.advance(testing_support::match_sequence_ms - 300);
    ASSERT_TRUE(h.timer("Timer2").is_enabled());
    // Only the run of pair 5 has ended and been counted, yet the menu shows 50 + 5 + 7 = 62,
    // because the recount goes by hidden tiles and not by this counter.
    ASSERT_EQ(h.caption("Contadordibujos"), "1");

    h.click("Pimbal");

    EXPECT_EQ(h.caption("Caramelos"), "62");
}

}
