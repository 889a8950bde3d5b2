// The question draw: which entry a number loads, the retry on a drawn entry, the bank reset and the refill.
#include "quiz/bank.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using testing_support::GameHarness;
using toolkit::Key;

namespace {

// A number in [0, 1) that draws entry n.
float r_for(int n) { return (static_cast<float>(n) - 0.5f) / 100.0f; }

// A shown label in the A array means its entry has not been drawn yet. Index 0 exists too but
// stands for no entry, so the count starts at 1.
int entries_left(GameHarness& h)
{
    int shown = 0;
    for (int k = 1; k <= quiz::bank_size; ++k)
        shown += h.form().label("A", k).is_shown() ? 1 : 0;
    return shown;
}

// Label1 alone does not prove a load, since a draw that hits a used entry also writes it; the
// texts and the hidden flag do.
void expect_loaded(GameHarness& h, int n)
{
    auto const& e = quiz::entry(n);
    EXPECT_EQ(h.caption("Label1"), std::to_string(n));
    EXPECT_EQ(h.caption("Pregunta"), e.question);
    EXPECT_EQ(h.caption("R1"), e.r1);
    EXPECT_EQ(h.caption("R2"), e.r2);
    EXPECT_EQ(h.caption("R3"), e.r3);
    EXPECT_FALSE(h.form().label("A", n).is_shown());
}

// What a draw may change, to tell a load from a retry.
struct PanelState {
    // The question, then R1, R2 and R3. Label1 is left out on purpose, because a retry changes it
    // while everything kept here must stay the same.
    std::array<std::string, 4> captions;
    std::array<double, 3> tops;
    int entries_left;

    // Compares member by member, so a single moved row or one flag more or less makes two states
    // differ.
    bool operator==(PanelState const&) const = default;
};

PanelState panel(GameHarness& h)
{
    return { { h.caption("Pregunta"), h.caption("R1"), h.caption("R2"), h.caption("R3") },
        { h.label("R1").rect().top, h.label("R2").rect().top, h.label("R3").rect().top }, entries_left(h) };
}

TEST(Draw, FirstDrawRunsFiveMillisecondsAfterStartIntoTheHiddenPanel)
{
    GameHarness h;
    // r_for aims at the middle of an entry's range, away from rounding at the edges: 37 gives
    // 0.365, times 100 is 36.5, whole part 36, plus one is 37.
    h.random.script({ r_for(37) });
    h.advance(4);
    EXPECT_EQ(h.caption("Pregunta"), "");
    EXPECT_EQ(h.random.reseeds(), 0);
    h.advance(1);
    expect_loaded(h, 37);
    // The count of reseeds serves as the count of draws in these tests, since a draw reseeds once
    // whether it loads or has to retry.
    EXPECT_EQ(h.random.reseeds(), 1);
    EXPECT_FALSE(h.timer("Timer1").is_enabled());
    for (char const* name : { "Pregunta", "R1", "R2", "R3", "Fondopregunta1", "Fondopregunta2" })
        EXPECT_FALSE(h.shown(name)) << name;
}

TEST(Draw, NumberIsTheWholePartOfTheExactProductPlusOne)
{
    struct Case {
        float r;
        int n;
    };
    Case const cases[] = {
        { 0.0f, 1 },
        { 0.01f, 1 }, // the float nearest 0.01 lies just below it
        { 0.5f, 51 },
        { 0.99f, 100 }, // and the one nearest 0.99 just above
        { std::nextafter(1.0f, 0.0f), 100 }, // a product taken in single precision would give 101
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r);
        // Each case needs a full bank. 0.0 and 0.01 both draw entry 1, and the last two both draw
        // 100, so in a shared game the second of them would hit a used entry and retry.
        GameHarness h;
        h.random.script({ c.r });
        h.advance(5);
        expect_loaded(h, c.n);
    }
}

TEST(Draw, BankResetAtAHundredAnswersShowsEveryFlagAndDrawsNothing)
{
    GameHarness h;
    h.random.script({ r_for(10), r_for(20) });
    h.advance(5);
    h.key(Key::Enter);
    // The reset hangs on the count being exactly 100 when the next draw begins; the two draws so
    // far have loaded 10 and 20.
    h.label("Contadorpreg").set_number(100); // a hundred answers counted
    auto before = panel(h);
    h.key(Key::Enter);
    // Starts at 0 because the reset shows that label as well, although it belongs to no entry.
    for (int index = 0; index <= quiz::bank_size; ++index)
        EXPECT_TRUE(h.form().label("A", index).is_shown()) << "A(" << index << ")";
    EXPECT_EQ(h.caption("Contadorpreg"), "0");
    EXPECT_EQ(h.caption("Label1"), "20");
    // The flags are the one part of the state the reset may change, from 98 left to all of them,
    // so the expected value is adjusted before the comparison.
    before.entries_left = quiz::bank_size;
    EXPECT_EQ(panel(h), before);
    EXPECT_EQ(h.random.reseeds(), 2);
    EXPECT_FALSE(h.timer("Timer1").is_enabled());
}

TEST(Draw, PastAHundredAnswersTheDrawGoesOnWithoutReset)
{
    GameHarness h;
    // One past the limit: the reset tests for 100 itself, not for 100 or more. A(0) still hidden
    // at the end confirms that no reset ran.
    h.label("Contadorpreg").set_number(101);
    h.random.script({ r_for(64) });
    h.advance(5);
    expect_loaded(h, 64);
    EXPECT_EQ(h.caption("Contadorpreg"), "101");
    EXPECT_EQ(entries_left(h), 99);
    EXPECT_FALSE(h.form().label("A", 0).is_shown());
}

TEST(Draw, HitOnADrawnEntryChangesOnlyLabel1AndDrawsAgainFiveMillisecondsLater)
{
    GameHarness h;
    // Entry 7 loads at 5 ms and 9 on the first Enter. The second Enter draws 7 again, which is
    // used, and the retry draws 8.
    h.random.script({ r_for(7), r_for(9), r_for(7), r_for(8) });
    h.advance(5);
    h.key(Key::Enter);
    expect_loaded(h, 9);
    auto const before = panel(h);

    h.key(Key::Enter);
    EXPECT_EQ(h.caption("Label1"), "7");
    EXPECT_EQ(panel(h), before);
    EXPECT_TRUE(h.timer("Timer1").is_enabled());
    EXPECT_EQ(h.timer("Timer1").due(), h.clock.now() + 5);

    h.advance(5);
    expect_loaded(h, 8);
    EXPECT_FALSE(h.timer("Timer1").is_enabled());
    // Four draws for three loads: the one that hit entry 7 again reseeded too.
    EXPECT_EQ(h.random.reseeds(), 4);
}

TEST(Draw, KeyPressWhileADrawIsPendingDropsIt)
{
    for (Key key : { Key::Enter, Key::Space }) {
        SCOPED_TRACE(key == Key::Enter ? "Enter" : "Space");
        GameHarness h; // the stored Timer1 has a draw pending at 5 ms
        h.random.script({ r_for(55) });
        // At 2 ms the stored draw is still 3 ms away. The key draws at once and must also cancel
        // it, or a second entry would be used up during the long wait below.
        h.advance(2);
        h.key(key);
        expect_loaded(h, 55);
        h.advance(100);
        EXPECT_EQ(h.random.reseeds(), 1);
        EXPECT_EQ(h.caption("Label1"), "55");
        EXPECT_EQ(entries_left(h), 99);
    }
}

TEST(Draw, RowsByLastDigitWithEachAnswerKeepingItsMiddle)
{
    struct Case {
        int n;
        double r1, r2, r3; // tops
    };
    // The last digit decides the order from top to bottom: 1, 5, 8 give R1 R2 R3; 2, 0 give R2 R1
    // R3; 3, 7 give R3 R1 R2; 4, 6, 9 give R3 R2 R1. Numbers such as 26 and 100 show that only
    // that digit counts. No entry appears twice, since a repeat would retry instead of loading.
    Case const cases[] = {
        { 1, 3240, 3720, 4200 }, { 5, 3240, 3720, 4200 }, { 8, 3240, 3720, 4200 },
        { 2, 3720, 3240, 4200 }, { 10, 3720, 3240, 4200 }, { 100, 3720, 3240, 4200 },
        { 3, 3720, 4200, 3240 }, { 7, 3720, 4200, 3240 },
        { 4, 4200, 3720, 3240 }, { 6, 4200, 3720, 3240 }, { 9, 4200, 3720, 3240 }, { 26, 4200, 3720, 3240 },
    };
    GameHarness h;
    h.advance(5);
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.n);
        h.random.script({ r_for(c.n) });
        h.key(Key::Enter); // one load after another, so every load sets all three rows
        expect_loaded(h, c.n);
        EXPECT_EQ(h.label("R1").bounds().top, c.r1);
        EXPECT_EQ(h.label("R2").bounds().top, c.r2);
        EXPECT_EQ(h.label("R3").bounds().top, c.r3);
        for (char const* answer : { "R1", "R2", "R3" }) {
            auto bounds = h.label(answer).bounds();
            // Answers differ in width with their text, so the left edge moves while the middle
            // stays at 5572.5.
            EXPECT_EQ(bounds.left + bounds.width / 2, 5572.5) << answer;
            EXPECT_GT(bounds.width, 0) << answer;
        }
    }
}

TEST(Draw, AnEmptyBankIsRefilledAndDrawnFromKeepingTheAnswerCount)
{
    GameHarness h;
    h.advance(5);
    // Starts at 2 because the timer has already made the first draw.
    for (int draw = 2; draw <= quiz::bank_size; ++draw)
        h.key(Key::Enter); // the scripted source walks every entry once
    ASSERT_EQ(entries_left(h), 0);
    ASSERT_FALSE(h.timer("Timer1").is_enabled());

    // Any count but 100 would do; 100 would take the reset branch, which sets the count to 0 and
    // draws nothing.
    h.label("Contadorpreg").set_number(57); // answers counted so far
    h.random.script({ r_for(42) });
    h.key(Key::Enter);
    expect_loaded(h, 42);
    EXPECT_EQ(entries_left(h), 99);
    EXPECT_EQ(h.caption("Contadorpreg"), "57");
    EXPECT_FALSE(h.timer("Timer1").is_enabled()) << "no retry: the draw loaded";

    // 42 was used again after the refill, so drawing it once more must retry and reach 43 five
    // milliseconds later.
    h.random.script({ r_for(42), r_for(43) });
    h.key(Key::Enter);
    h.advance(5);
    expect_loaded(h, 43);
}

}
