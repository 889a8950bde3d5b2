// The answer clicks and their sequences on the virtual clock, and the counter the right answer shares with a match.
#include "game/board.h"
#include "quiz/answers.h"
#include "quiz/bank.h"
#include "support/game_harness.h"
#include "toolkit/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::GameHarness;
using toolkit::Millis;

namespace {

// The first draw loads a question; a miss, two tiles of different pairs, puts it up.
void raise_question(GameHarness& h, char const* first = "Uno", char const* second = "DosA")
{
    h.click(first);
    h.click(second);
    // A fatal assertion in a helper ends that helper alone; the calling test carries on after it.
    ASSERT_TRUE(h.shown("R1")) << "a miss shows the question panel";
}

// Brings a harness to the common starting point: board started, first question drawn, panel raised
// by a miss on Uno and DosA. It hands back the same harness it was given, which the caller owns.
GameHarness& board_with_question(GameHarness& h)
{
    h.start_board();
    // These 5 ms let the first draw run before the miss, so the panel has a question to show.
    h.advance(5);
    raise_question(h);
    return h;
}

// Moves the clock to an absolute moment, so tests can name times as t0 plus an offset whatever
// they advanced before. The moment must not lie in the past, because the difference is handed on
// as the step.
void advance_to(GameHarness& h, Millis moment) { h.advance(moment - h.clock.now()); }

// Looks at both tiles of each pair, since a miss marks two tiles that belong to different pairs.
bool every_border_clear(GameHarness& h)
{
    for (auto const& pair : game::pairs) {
        if (h.picture(pair.tile).border_style() != toolkit::BorderStyle::None
            || h.picture(pair.partner()).border_style() != toolkit::BorderStyle::None)
            return false;
    }
    return true;
}

// The message's two phrases stand where its runs of spaces put them, so the runs are part of it.
TEST(WrongAnswerMessage, IsTwoPhrasesAfterRunsOf64And23Spaces)
{
    std::string const& message = quiz::wrong_answer_message();
    std::string const first = "¡Has fallado y has perdido";
    std::string const second = "3 caramelos!";
    // The length is counted in characters, not bytes: 64 spaces, 26 characters, 23 spaces and 12
    // characters make 125.
    EXPECT_EQ(toolkit::utf8::length(message), 125u);
    EXPECT_EQ(message.find(first), 64u);
    EXPECT_EQ(message.find_first_not_of(' '), 64u) << "spaces alone before the first phrase";
    // Guards the unsigned subtraction below, which would wrap round if the message were shorter
    // than its second phrase.
    ASSERT_GE(message.size(), second.size());
    // Byte offsets from here on. The inverted exclamation mark takes two bytes in UTF-8, so the
    // first phrase is 27 bytes long and ends at 64 + 27 = 91; the second then starts at 114, which
    // leaves the 23 spaces.
    std::size_t const between = 64 + first.size();
    std::size_t const second_at = message.size() - second.size();
    EXPECT_EQ(message.substr(second_at), second) << "nothing after the second phrase";
    ASSERT_GE(second_at, between);
    EXPECT_EQ(message.substr(between, second_at - between), std::string(23, ' '));
}

TEST(Answers, EveryAnswerResetsTheAttemptAndCountsOnce)
{
    for (char const* answer : { "R1", "R2", "R3" }) {
        SCOPED_TRACE(answer);
        // A fresh harness for each answer, so the counter expected to read 1 starts from the same
        // state each time.
        GameHarness h;
        board_with_question(h);
        // The miss must have left a border on some tile, or the check after the click would prove
        // nothing.
        ASSERT_FALSE(every_border_clear(h));
        h.click(answer);
        for (char const* gone : { "R1", "R2", "R3", "Pregunta", "fallo", "Tiempo", "Tapon" })
            EXPECT_FALSE(h.shown(gone)) << gone;
        EXPECT_EQ(h.caption("B"), "0");
        EXPECT_TRUE(every_border_clear(h));
        EXPECT_EQ(h.caption("Contadorpreg"), "1");
        EXPECT_FALSE(h.shown("Pimbal")) << "only the end of the sequence brings the mascot back";
        EXPECT_TRUE(h.reachable("Uno")) << "the board is free at once";
    }
}

TEST(Answers, RightAnswerRunsItsSequenceAndHandsBackAt840ms)
{
    GameHarness h;
    board_with_question(h);
    // Taken just before the click, which uses no virtual time, so the offsets below count from the
    // answer itself.
    Millis const t0 = h.clock.now();
    h.click("R1");
    EXPECT_FALSE(h.shown("Fondopregunta1"));
    EXPECT_FALSE(h.shown("Fondopregunta2"));
    EXPECT_EQ(h.caption("Caramelosfallo"), "0");
    EXPECT_TRUE(h.timer("Timer7").is_enabled());
    // Command1_Click reseeds once for each draw it attempts, which makes the reseed count a
    // measure of draws. The bank reset returns before reseeding and does not show up in it.
    int const reseeds = h.random.reseeds();

    // One check a millisecond before and one on the moment pin the step exactly: 120 ms is the
    // second 60 ms tick of Timer7.
    advance_to(h, t0 + 119);
    EXPECT_FALSE(h.shown("Bien"));
    advance_to(h, t0 + 120);
    EXPECT_TRUE(h.shown("Bien"));
    EXPECT_TRUE(h.timer("Timer1").is_enabled());
    // Timer1 was started at 120 and fires 5 ms later, pressing Command1 for the draw.
    advance_to(h, t0 + 125);
    EXPECT_EQ(h.random.reseeds(), reseeds + 1) << "the draw at count 2";

    advance_to(h, t0 + 839);
    EXPECT_TRUE(h.shown("Bien"));
    EXPECT_FALSE(h.shown("Pimbal"));
    // The fourteenth tick, 14 x 60 = 840, ends the sequence and puts the shared counter back to 0.
    advance_to(h, t0 + 840);
    EXPECT_FALSE(h.shown("Bien"));
    EXPECT_TRUE(h.shown("Pimbal"));
    EXPECT_FALSE(h.timer("Timer7").is_enabled());
    EXPECT_TRUE(h.timer("Timer5").is_enabled());
    EXPECT_EQ(h.caption("Contadortimer3"), "0");
    advance_to(h, t0 + 845);
    // Exactly one more than at 125, so this also requires that the earlier draw needed no retry:
    // landing on an entry already drawn would have reseeded again.
    EXPECT_EQ(h.random.reseeds(), reseeds + 2) << "the draw at the hand-back";

    // Runs on well past the end, so that a pair counted late would be noticed too.
    advance_to(h, t0 + 2000);
    EXPECT_EQ(h.caption("Contadordibujos"), "0") << "a right answer counts no pair";
}

TEST(Answers, WrongAnswerCostsThreeCandiesAndShowsItsMessageFrom120To1920ms)
{
    // Both wrong answers must behave alike, so each goes through the whole timeline on its own
    // harness.
    for (char const* answer : { "R2", "R3" }) {
        SCOPED_TRACE(answer);
        GameHarness h;
        board_with_question(h);
        Millis const t0 = h.clock.now();
        h.click(answer);
        // The candies are charged at the click, before the message appears; the same check at the
        // end shows that the sequence does not charge them again.
        EXPECT_EQ(h.caption("Caramelosfallo"), "3");
        EXPECT_TRUE(h.shown("Fondopregunta1"));
        EXPECT_TRUE(h.shown("Fondopregunta2"));
        EXPECT_FALSE(h.timer("Timer7").is_enabled());
        int const reseeds = h.random.reseeds();

        advance_to(h, t0 + 119);
        // The panel stays up after the click but is blank until the message is written at 120.
        EXPECT_EQ(h.caption("Fondopregunta2"), "");
        advance_to(h, t0 + 120);
        EXPECT_EQ(h.caption("Fondopregunta2"), quiz::wrong_answer_message());

        advance_to(h, t0 + 1919);
        EXPECT_TRUE(h.shown("Fondopregunta2"));
        EXPECT_FALSE(h.shown("Pimbal"));
        advance_to(h, t0 + 1920);
        EXPECT_FALSE(h.shown("Fondopregunta1"));
        EXPECT_FALSE(h.shown("Fondopregunta2"));
        EXPECT_EQ(h.caption("Fondopregunta2"), "");
        EXPECT_TRUE(h.shown("Pimbal"));
        EXPECT_FALSE(h.timer("Timer6").is_enabled());
        EXPECT_TRUE(h.timer("Timer9").is_enabled());
        EXPECT_EQ(h.caption("Contadortimer6"), "0");
        EXPECT_EQ(h.random.reseeds(), reseeds) << "no draw before the hand-back";
        advance_to(h, t0 + 1925);
        EXPECT_EQ(h.random.reseeds(), reseeds + 1);
        EXPECT_EQ(h.caption("Caramelosfallo"), "3");
    }
}

TEST(Answers, SecondWrongAnswerWithinTheSequenceJoinsItsRun)
{
    GameHarness h;
    board_with_question(h);
    Millis const t0 = h.clock.now();
    h.click("R2");
    advance_to(h, t0 + 500);
    // The board is free during the message, so another miss can raise the panel again at 500 ms.
    // The tiles differ from those of the first miss.
    raise_question(h, "Cuatro", "CincoA");
    EXPECT_EQ(h.caption("Fondopregunta2"), quiz::wrong_answer_message()) << "the question stands over the message";
    h.click("R3");
    EXPECT_EQ(h.caption("Caramelosfallo"), "6");
    EXPECT_EQ(h.caption("Contadorpreg"), "2");

    // The end is still measured from the first answer: had the second click restarted the run, the
    // message would last until about 2420 ms.
    advance_to(h, t0 + 1919);
    EXPECT_TRUE(h.timer("Timer6").is_enabled());
    advance_to(h, t0 + 1920);
    EXPECT_FALSE(h.timer("Timer6").is_enabled()) << "the run keeps its count and ends once";
    EXPECT_EQ(h.caption("Fondopregunta2"), "");
}

TEST(Answers, RightAnswerThatBringsTheCountToAHundredResetsTheBankAtCountTwo)
{
    GameHarness h;
    board_with_question(h);
    // The click on R1 takes the count from 99 to 100, the value on which the next draw resets the
    // bank instead of loading a question.
    h.label("Contadorpreg").set_number(99); // answers counted before this one
    Millis const t0 = h.clock.now();
    std::string const shown_question = h.caption("Pregunta");
    h.click("R1");
    // The draw at 125 finds 100, shows the flags, zeroes the counter and returns before it touches
    // the question, so the caption must be unchanged.
    advance_to(h, t0 + 125);
    EXPECT_EQ(h.caption("Contadorpreg"), "0");
    for (int index = 0; index <= quiz::bank_size; ++index)
        EXPECT_TRUE(h.form().label("A", index).is_shown()) << "A(" << index << ")";
    EXPECT_EQ(h.caption("Pregunta"), shown_question);
    advance_to(h, t0 + 845);
    EXPECT_NE(h.caption("Label1"), "");
    // The reset had shown all the flags again, so a hidden one under the number in Label1 can only
    // come from the new draw.
    EXPECT_FALSE(h.form().label("A", static_cast<int>(h.label("Label1").number())).is_shown())
        << "the draw at the hand-back loads from the full bank";
}

// A match 330 ms after a right answer: both sequences tick Contadortimer3 in turn.
TEST(Answers, RightAnswerAndAMatchShareTheirCounterAndBothEnd)
{
    GameHarness h;
    board_with_question(h);
    Millis const t0 = h.clock.now();
    h.click("R1");

    std::vector<Millis> ticks; // every tick of either changes the shared counter
    std::vector<Millis> bien_shown;
    std::string counter = h.caption("Contadortimer3");
    bool bien = h.shown("Bien");
    // Samples the two labels and records the moment of each change since the last sample. It has
    // to run after every single millisecond, or the recorded times would be late and close changes
    // would merge.
    auto watch = [&] {
        if (h.caption("Contadortimer3") != counter) {
            counter = h.caption("Contadortimer3");
            ticks.push_back(h.clock.now() - t0);
        }
        if (h.shown("Bien") != bien) {
            bien = h.shown("Bien");
            if (bien)
                bien_shown.push_back(h.clock.now() - t0);
        }
    };
    while (h.clock.now() < t0 + 330) {
        h.advance(1);
        watch();
    }
    // The match starts Timer3 at 330, so its ticks fall at 390, 450 and so on, halfway between
    // those of Timer7.
    h.click("Tres");
    h.click("TresA");
    ASSERT_FALSE(h.shown("Tres")) << "the pair matched";
    ASSERT_TRUE(h.timer("Timer3").is_enabled());

    while (h.clock.now() < t0 + 2000) {
        h.advance(1);
        watch();
        Millis at = h.clock.now() - t0;
        if (at == 599) {
            EXPECT_TRUE(h.timer("Timer7").is_enabled());
        }
        // Timer7 alone brings the counter to 6 by 360; from 390 both add to it, so it reaches 14
        // at 600 instead of 840.
        if (at == 600) {
            EXPECT_FALSE(h.timer("Timer7").is_enabled()) << "the right answer ends on its own 10th tick";
            EXPECT_TRUE(h.timer("Timer3").is_enabled());
            EXPECT_FALSE(h.shown("Bien"));
            EXPECT_TRUE(h.shown("Pimbal"));
            EXPECT_EQ(h.caption("Contadordibujos"), "0");
        }
        if (at == 1409) {
            EXPECT_TRUE(h.timer("Timer3").is_enabled());
        }
        // Timer3 starts again from 0 after 600: its tick at 630 makes 1 and the one at 1410 makes
        // 14.
        if (at == 1410) {
            EXPECT_FALSE(h.timer("Timer3").is_enabled());
            EXPECT_FALSE(h.shown("Bien"));
            EXPECT_EQ(h.caption("Contadordibujos"), "1");
        }
    }

    std::vector<Millis> expected;
    // Builds the merged timeline in time order: up to 600 Timer7 ticks ten times and Timer3 four
    // times, at 390, 450, 510 and 570. The tick at 630 is left to the next loop.
    for (Millis t = 60; t <= 600; t += 60) {
        expected.push_back(t); // Timer7, every 60 ms from the answer
        if (t + 30 >= 390 && t + 30 <= 600)
            expected.push_back(t + 30); // Timer3, every 60 ms from the match
    }
    for (Millis t = 630; t <= 1410; t += 60)
        expected.push_back(t); // Timer3 alone, counting on from 0
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(bien_shown, (std::vector<Millis> { 120, 690 })) << "the match shows it again at its next count 2";
    EXPECT_EQ(h.caption("Contadordibujos"), "1") << "the pair is counted once";
}

}
