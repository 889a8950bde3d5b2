// Picks, the match test and the countdown, driven by clicks on the virtual clock.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::GameHarness;
using toolkit::BorderStyle;
using toolkit::Millis;

namespace {

// The controls that must be in view while a question waits for its answer. Fondopregunta1 and
// Fondopregunta2 also stand in prize_panel, so those two alone do not tell a question from a
// prize.
char const* const question_panel[] = { "Tapon", "Fondopregunta1", "Fondopregunta2", "Pregunta", "R1", "R2", "R3" };
char const* const prize_panel[] = { "Fondopregunta1", "Fondopregunta2", "premio1", "PREMIO2", "Mellu" };

// A pair's two tiles differ by a final capital A: "Uno" gives "UnoA" and "UnoA" gives "Uno". The
// name must not be empty, because back() reads its last character.
std::string partner_of(std::string const& tile)
{
    return tile.back() == 'A' ? tile.substr(0, tile.size() - 1) : tile + "A";
}

// A single border is the mark of a pick. It outlasts a miss and a timeout, so it does not show
// that an attempt is still running.
bool picked(GameHarness& h, std::string const& tile) { return h.picture(tile).border_style() == BorderStyle::Single; }

// Turns a moment on the virtual clock into the step that advance takes, so moment is meant to lie
// at or after the present time.
void advance_to(GameHarness& h, Millis moment) { h.advance(moment - h.clock.now()); }

// The state that a miss and a timeout share: the question is up, Timer4 is stopped, and the
// countdown label is hidden with "15" stored again for the next attempt. Callers check "fallo" and
// "Tiempo" themselves, since those tell the two apart.
void expect_question_call(GameHarness& h)
{
    for (char const* name : question_panel)
        EXPECT_TRUE(h.shown(name)) << name;
    EXPECT_FALSE(h.timer("Timer4").is_enabled());
    EXPECT_FALSE(h.shown("Contadortimer4"));
    EXPECT_EQ(h.caption("Contadortimer4"), "15");
}

// A match run whose end shows Pimbal again while the question that follows waits for its answer.
void start_match_run(GameHarness& h)
{
    h.click("Cuarenta");
    h.click("CuarentaA");
}

// The board comes back without an answer as a child gets it back: once a run's end has shown
// Pimbal, its pause menu and "Continuar jugando", which lowers Tapon and leaves the question up.
void uncover_board_without_answer(GameHarness& h)
{
    // A result below the 2000 limit means that Pimbal came into view in time. A failed ASSERT
    // leaves just this helper, not the test that called it, and needs the helper to return void.
    ASSERT_LT(testing_support::advance_until(h, [&] { return h.shown("Pimbal"); }, 2000), 2000);
    h.click("Pimbal");
    h.click("Pimbal4");
    ASSERT_FALSE(h.shown("Tapon"));
    ASSERT_TRUE(h.shown("Pregunta"));
}

class Attempts : public testing::Test {
protected:
    void SetUp() override { h.start_board(); }
    GameHarness h;
};

// Open means that the second click did not end the attempt. PrizeMatch is apart from Match because
// it starts Timer2 and the prize panel, where an ordinary match starts Timer3.
enum class Outcome { Open, Miss, Match, PrizeMatch };

struct PickCase {
    char const* what;
    char const* first;
    char const* second;
    // Virtual milliseconds between the two clicks. Below 600 the countdown has made no step, so
    // the second click comes before a digit is shown.
    Millis gap;
    Outcome outcome;
};

// Tiles here lie outside the question panel, so a miss leaves them in view.
PickCase const pick_cases[] = {
    { "the same tile twice is a miss", "Uno", "Uno", 700, Outcome::Miss },
    { "the same tile within the double-click time is one pick", "Uno", "Uno", 300, Outcome::Open },
    { "two pairs within 600 ms, no digit shown", "Uno", "Cuatro", 300, Outcome::Miss },
    { "a tile and another pair's partner", "Cuatro", "NueveA", 1300, Outcome::Miss },
    { "tile then partner", "Cuatro", "CuatroA", 700, Outcome::Match },
    { "partner then tile", "CuatroA", "Cuatro", 700, Outcome::Match },
    { "a pair within 600 ms, no digit shown", "Cuatro", "CuatroA", 599, Outcome::Match },
    { "a prize pair", "Treintayseis", "TreintayseisA", 700, Outcome::PrizeMatch },
    { "a prize pair, partner first", "TreintayseisA", "Treintayseis", 1900, Outcome::PrizeMatch },
};

// Builds a new harness for each row instead of using the fixture, so B, the borders and the timers
// of one case cannot reach the next.
TEST(AttemptPicks, FirstAndSecondPicks)
{
    for (auto const& c : pick_cases) {
        SCOPED_TRACE(c.what);
        GameHarness h;
        h.start_board();
        std::string const first = c.first;
        std::string const second = c.second;

        h.click(first);
        // One pick has this whole effect: the tile is framed, Pimbal goes, B counts 1 and Timer4
        // starts, while the countdown label stays hidden until its first step.
        EXPECT_TRUE(picked(h, first));
        EXPECT_FALSE(h.shown("Pimbal"));
        EXPECT_EQ(h.caption("B"), "1");
        EXPECT_TRUE(h.timer("Timer4").is_enabled());
        EXPECT_FALSE(h.shown("Contadortimer4"));

        h.advance(c.gap);
        // Every 600 ms of the attempt so far is one step of the countdown.
        EXPECT_EQ(h.shown("Contadortimer4"), c.gap >= 600);
        // Integer division counts the finished steps: a gap of 599 leaves 15, 1300 gives 15 - 2 =
        // 13 and 1900 gives 15 - 3 = 12.
        EXPECT_EQ(h.label("Contadortimer4").number(), 15 - c.gap / 600);

        h.click(second);
        switch (c.outcome) {
        // The click 300 ms after the first on the same tile adds no pick, so the attempt goes on.
        // The continue moves to the next row and skips the closing checks, which expect a stopped
        // countdown.
        case Outcome::Open:
            EXPECT_EQ(h.caption("B"), "1");
            EXPECT_TRUE(h.timer("Timer4").is_enabled());
            EXPECT_FALSE(h.shown("fallo"));
            EXPECT_FALSE(h.shown("Tapon"));
            continue;
        case Outcome::Miss:
            // B stays at 2 after a miss, whereas a match sets it back to 0. Later picks therefore
            // count on from 2 until an answer is given.
            EXPECT_EQ(h.caption("B"), "2");
            EXPECT_TRUE(h.shown("fallo"));
            EXPECT_FALSE(h.shown("Tiempo"));
            expect_question_call(h);
            EXPECT_TRUE(h.shown(first) && h.shown(second));
            EXPECT_TRUE(picked(h, first) && picked(h, second));
            // The partner of the second tile must stay unframed, for example Nueve after a pick of
            // NueveA, which shows that the frame went to the clicked tile.
            EXPECT_FALSE(picked(h, partner_of(second)));
            EXPECT_FALSE(h.timer("Timer3").is_enabled() || h.timer("Timer2").is_enabled());
            break;
        case Outcome::Match:
        case Outcome::PrizeMatch: {
            bool const prize = c.outcome == Outcome::PrizeMatch;
            EXPECT_EQ(h.caption("B"), "0");
            EXPECT_FALSE(h.shown(first) || h.shown(second));
            EXPECT_FALSE(h.timer("Timer4").is_enabled());
            EXPECT_FALSE(h.shown("Contadortimer4"));
            EXPECT_EQ(h.caption("Contadortimer4"), "15");
            EXPECT_FALSE(h.shown("fallo"));
            EXPECT_FALSE(h.shown("Tapon"));
            EXPECT_FALSE(h.shown("Pregunta"));
            // Exactly one of the two runs starts, Timer3 for an ordinary pair and Timer2 for a
            // prize pair.
            EXPECT_EQ(h.timer("Timer3").is_enabled(), !prize);
            EXPECT_EQ(h.timer("Timer2").is_enabled(), prize);
            for (char const* name : prize_panel)
                EXPECT_EQ(h.shown(name), prize) << name;
            // A match counts nothing at once: its run's end does.
            EXPECT_EQ(h.caption("Contadordibujos"), "0");
            break;
        }
        }
        // The attempt is over: the countdown neither runs nor shows.
        h.advance(1200);
        // 1200 ms are two steps, so a countdown left running would show 13 here.
        EXPECT_FALSE(h.shown("Contadortimer4"));
        EXPECT_EQ(h.caption("Contadortimer4"), "15");
    }
}

TEST_F(Attempts, CountdownRunsNineSecondsAndTimesOut)
{
    // Later moments are counted from this one, which keeps the steps exact however many advances
    // lie between.
    Millis const pick = h.clock.now();
    h.click("Cuatro");
    // Step by step through every moment of the attempt: the label shows 14 at 600 ms down to 1 at
    // 8.4 s, and neither the stored "15" nor the final "0" is ever on screen.
    for (Millis elapsed = 1; elapsed < 9000; ++elapsed) {
        advance_to(h, pick + elapsed);
        // At 599 ms the label is hidden and holds "15"; at 600 ms it shows "14"; from 8400 to 8999
        // ms it shows "1". ASSERT ends the test at the first wrong millisecond instead of
        // reporting thousands.
        ASSERT_EQ(h.shown("Contadortimer4"), elapsed >= 600) << elapsed;
        ASSERT_EQ(h.caption("Contadortimer4"), std::to_string(15 - elapsed / 600)) << elapsed;
        ASSERT_FALSE(h.shown("Tiempo")) << elapsed;
    }
    // The fifteenth step, 15 x 600 ms, ends the attempt and puts the stored caption back to "15".
    advance_to(h, pick + 9000);
    EXPECT_TRUE(h.shown("Tiempo"));
    EXPECT_FALSE(h.shown("fallo"));
    expect_question_call(h);
    // A timeout clears neither the count nor the frame, so the tile remains the first pick of an
    // open pair.
    EXPECT_EQ(h.caption("B"), "1");
    EXPECT_TRUE(picked(h, "Cuatro"));

    h.advance(6000);
    EXPECT_FALSE(h.shown("Contadortimer4"));
    EXPECT_EQ(h.caption("Contadortimer4"), "15");
}

TEST_F(Attempts, PicksWhileAMissWaitsCountOnWithoutAMatchTest)
{
    // The match run has to start before the miss, because its end is what shows Pimbal while the
    // question waits, and uncover_board_without_answer needs Pimbal.
    start_match_run(h);
    h.click("Uno");
    h.click("Cinco");
    ASSERT_TRUE(h.shown("fallo"));
    uncover_board_without_answer(h);

    Millis const third = h.clock.now() + 1000;
    advance_to(h, third);
    h.click("Nueve");
    EXPECT_EQ(h.caption("B"), "3");
    EXPECT_TRUE(picked(h, "Nueve"));
    EXPECT_FALSE(h.shown("Pimbal"));
    EXPECT_TRUE(h.timer("Timer4").is_enabled());

    // The pair's other tile, picked while the countdown runs: no match test, and no restart.
    advance_to(h, third + 1500);
    h.click("NueveA");
    EXPECT_EQ(h.caption("B"), "4");
    EXPECT_TRUE(h.shown("Nueve") && h.shown("NueveA"));
    EXPECT_TRUE(picked(h, "NueveA"));
    EXPECT_FALSE(h.timer("Timer3").is_enabled());
    advance_to(h, third + 1800);
    // 1800 ms after the third pick are three steps, 15 - 3 = 12. A restart by the fourth pick, 300
    // ms ago, would leave "15".
    EXPECT_EQ(h.caption("Contadortimer4"), "12");

    advance_to(h, third + 8999);
    EXPECT_FALSE(h.shown("Tiempo"));
    advance_to(h, third + 9000);
    EXPECT_TRUE(h.shown("Tiempo"));
    // The earlier miss has not been answered, so its "fallo" stays up beside "Tiempo".
    EXPECT_TRUE(h.shown("fallo"));
    expect_question_call(h);
    EXPECT_EQ(h.caption("B"), "4");
}

TEST_F(Attempts, AnAnswerLeavesARunningCountdownAndTheNextPickGoesOnFromIt)
{
    h.advance(1000);
    start_match_run(h);
    h.click("Uno");
    h.click("Cinco");
    uncover_board_without_answer(h);
    Millis const third = h.clock.now() + 1000;
    advance_to(h, third);
    h.click("Nueve");
    advance_to(h, third + 1300);
    // The answer sets B to 0 but does not stop Timer4, which the third pick started.
    h.click("R1");
    ASSERT_EQ(h.caption("B"), "0");
    ASSERT_TRUE(h.timer("Timer4").is_enabled());

    advance_to(h, third + 1500);
    h.click("Cuatro");
    EXPECT_EQ(h.caption("B"), "1");
    // The new first pick takes over the running count: 1500 ms after the third pick are two steps,
    // 13, not a fresh 15. The timeout likewise comes 9000 ms after the third pick, only 7500 ms
    // after this one.
    EXPECT_EQ(h.caption("Contadortimer4"), "13");
    advance_to(h, third + 1800);
    EXPECT_EQ(h.caption("Contadortimer4"), "12");
    advance_to(h, third + 9000);
    EXPECT_TRUE(h.shown("Tiempo"));
    EXPECT_EQ(h.caption("B"), "1");
}

TEST_F(Attempts, AfterAnUnansweredTimeoutTheNextPickTestsTheTimedOutTile)
{
    start_match_run(h);
    h.click("Cuatro");
    h.advance(9000);
    ASSERT_TRUE(h.shown("Tiempo"));
    uncover_board_without_answer(h);

    // B is still 1 from the timed-out pick of Cuatro, so this click is the second pick and gets
    // the match test.
    h.click("CuatroA");
    EXPECT_EQ(h.caption("B"), "0");
    EXPECT_FALSE(h.shown("Cuatro") || h.shown("CuatroA"));
    EXPECT_TRUE(h.timer("Timer3").is_enabled());
}

struct OverlapCase {
    char const* upper;
    char const* upper_other;
    char const* lower;
    char const* lower_other;
    // A point in the area that both tiles cover, here its centre: 8880 + 60 = 8940 and 4320 + 60 =
    // 4380 in the first row.
    toolkit::Point inside_both;
};

OverlapCase const overlaps[] = {
    { "TreintayochoA", "Treintayocho", "Treintaycuatro", "TreintaycuatroA", { 8940, 4380 } }, // 120 x 120 at 8880, 4320
    { "Dieciseis", "DieciseisA", "Doce", "DoceA", { 3010, 1410 } },                           // 20 x 60 at 3000, 1380
};

// Both rows play on one board, so each must match its two pairs and bring B back to 0 before the
// next begins.
TEST_F(Attempts, OverlapSquaresPickTheUpperTileThenTheLowerOnceTheUpperPairIsMatched)
{
    for (auto const& o : overlaps) {
        SCOPED_TRACE(o.upper);
        h.advance(1000);
        h.click_at(o.inside_both);
        EXPECT_TRUE(picked(h, o.upper));
        EXPECT_FALSE(picked(h, o.lower));
        h.click(o.upper_other);
        ASSERT_FALSE(h.shown(o.upper));

        h.advance(1000);
        // The same point now reaches the lower tile, because the match has hidden the upper one.
        h.click_at(o.inside_both);
        EXPECT_TRUE(picked(h, o.lower));
        EXPECT_EQ(h.caption("B"), "1");
        h.click(o.lower_other);
        EXPECT_FALSE(h.shown(o.lower) || h.shown(o.lower_other));
        EXPECT_EQ(h.caption("B"), "0");
    }
}

}
