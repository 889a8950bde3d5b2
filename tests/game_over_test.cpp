// The game-over check after a wrong answer, and its screen.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <vector>

using testing_support::GameHarness;

namespace {

// Counted from the click on the answer: 1920 ms of sequence and 300 ms of check make 2220 ms.
constexpr toolkit::Millis check_after_answer = testing_support::wrong_answer_sequence_ms + testing_support::game_over_check_ms;

constexpr char const* game_over_pieces[] = { "oh", "hasperdido", "intentarlo", "Ayuda2", "findibujos", "Findibujos5",
    "Findibujos6", "Findibujos7", "Findibujos8", "Findibujos9", "Nuevojuego", "Finalsalir", "Label2jugar", "Label2salir",
    "Labeljugar", "Labelsalir" };

// count is what Caramelos3 must read after the recount. The cases fit 50 candies plus 5 for each
// matched pair, less those lost: one pair with 51 + 3 lost gives 50 + 5 - 54 = 1.
struct CheckCase {
    char const* what;
    std::vector<int> matched_pairs; // setup hides both tiles
    long candies_lost_before;       // setup writes Caramelosfallo; the answer adds 3
    char const* count;
    bool game_over;
};

void PrintTo(CheckCase const& c, std::ostream* os) { *os << c.what; }

class GameOverCheck : public testing::TestWithParam<CheckCase> { };

// The wrong answer's sequence runs 1.92 s, the check's 5th tick comes 0.3 s later.
TEST_P(GameOverCheck, RecountsAndEndsTheGameAtZeroOrLess)
{
    auto const& c = GetParam();
    GameHarness h;
    h.start_board();
    h.advance(1000);
    for (int number : c.matched_pairs)
        testing_support::hide_pair(h, testing_support::pair_number(number));
    h.label("Caramelosfallo").set_number(c.candies_lost_before);

    testing_support::miss_and_answer_wrong(h);
    // One millisecond short of the check's last tick the end screen must still be away; the
    // advance(1) below lands on that tick, so a check that comes early or late fails.
    h.advance(check_after_answer - 1);
    EXPECT_FALSE(h.shown("oh")) << c.what;
    EXPECT_TRUE(h.timer("Timer9").is_enabled());
    h.advance(1);

    EXPECT_EQ(h.caption("Caramelos3"), c.count) << c.what;
    EXPECT_EQ(h.caption("Contadortimer9"), "0");
    EXPECT_FALSE(h.timer("Timer9").is_enabled());
    // Compared both ways: at zero or less the end screen and Tapon come up and Pimbal goes, above
    // zero they stay away and Pimbal remains.
    EXPECT_EQ(h.shown("oh"), c.game_over) << c.what;
    EXPECT_EQ(h.shown("Labeljugar"), c.game_over) << c.what;
    EXPECT_EQ(h.shown("Tapon"), c.game_over) << c.what;
    EXPECT_EQ(h.shown("Pimbal"), !c.game_over) << c.what;
}

// With no pair matched the count steps from 2 to -1 and skips 0, so the limit has to be zero or
// less, not equal to zero.
INSTANTIATE_TEST_SUITE_P(Counts, GameOverCheck,
    testing::Values(CheckCase { "one pair, eighteen wrong answers", { 10 }, 51, "1", false },
        CheckCase { "two pairs, twenty wrong answers", { 10, 20 }, 57, "0", true },
        CheckCase { "sixteen wrong answers", {}, 45, "2", false },
        CheckCase { "seventeen wrong answers", {}, 48, "-1", true }));

TEST(GameOverScreen, ShowsItsPiecesAndStopsAPickMadeJustBefore)
{
    GameHarness h;
    h.start_board();
    h.advance(1000);
    // The wrong answer adds 3 and makes it 51, one more than the 50 candies that count when no
    // pair is matched.
    h.label("Caramelosfallo").set_number(48);
    testing_support::miss_and_answer_wrong(h);

    // Between the hand-back and the check the board is free again.
    h.advance(testing_support::wrong_answer_sequence_ms + 100);
    ASSERT_TRUE(h.shown("Pimbal"));
    h.click("Dos");
    ASSERT_EQ(h.picture("Dos").border_style(), toolkit::BorderStyle::Single);
    // 100 ms of the check have already passed, so this lands on its last tick.
    h.advance(testing_support::game_over_check_ms - 100);

    for (char const* piece : game_over_pieces)
        EXPECT_TRUE(h.shown(piece)) << piece;
    for (char const* gone : { "Pimbal", "Contadortimer4", "fallo", "Bien", "Tiempo", "Findibujos1", "Findibujos2",
             "Findibujos3", "Caramelos2", "Findibujos4" })
        EXPECT_FALSE(h.shown(gone)) << gone;
    EXPECT_EQ(h.caption("oh"), "¡OOOOOOOOH!");
    EXPECT_TRUE(h.shown("Tapon"));
    EXPECT_FALSE(h.timer("Timer4").is_enabled());
    EXPECT_TRUE(h.timer("Timer8").is_enabled());
    // Dos was picked just before the check, so its border has to come off with the rest.
    for (auto const& pair : game::pairs) {
        EXPECT_EQ(h.picture(pair.tile).border_style(), toolkit::BorderStyle::None) << pair.tile;
        EXPECT_EQ(h.picture(pair.partner()).border_style(), toolkit::BorderStyle::None) << pair.partner();
    }
    EXPECT_EQ(h.caption("B"), "1") << "left for the new game to reset";

    h.click("Tres");
    EXPECT_EQ(h.picture("Tres").border_style(), toolkit::BorderStyle::None) << "Tapon takes the board's clicks";
}

TEST(GameOverScreen, SalirQuits)
{
    GameHarness h;
    h.start_board();
    h.advance(1000);
    h.label("Caramelosfallo").set_number(48);
    testing_support::lose_candies_once(h);
    ASSERT_TRUE(h.shown("Labelsalir"));
    h.click("Labelsalir");
    EXPECT_FALSE(h.form().is_shown());
    EXPECT_TRUE(h.form().is_unloaded());
}

}
