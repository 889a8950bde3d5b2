// The match and prize sequences and their runs, driven by matches on the virtual clock.
#include "support/game_harness.h"

#include <gtest/gtest.h>

using testing_support::GameHarness;
using toolkit::Millis;

namespace {

char const* const prize_panel[] = { "Fondopregunta1", "Fondopregunta2", "premio1", "PREMIO2", "Mellu" };

class Sequences : public testing::Test {
protected:
    void SetUp() override
    {
        h.start_board();
        h.advance(1000);
    }

    void advance_to(Millis moment) { h.advance(moment - h.clock.now()); }

    // Both tiles of a pair, one right after the other; returns the moment of the match.
    Millis match(char const* tile, char const* partner)
    {
        h.click(tile);
        h.click(partner);
        EXPECT_FALSE(h.shown(tile)) << tile;
        return h.clock.now();
    }

    void expect_prize_panel(bool shown)
    {
        for (char const* name : prize_panel)
            EXPECT_EQ(h.shown(name), shown) << name;
    }

    long pairs_counted() { return h.label("Contadordibujos").number(); }

    GameHarness h;
};

TEST_F(Sequences, OrdinaryMatchShowsBienAndCountsThePairAtItsEnd)
{
    Millis const m = match("Cuatro", "CuatroA");

    advance_to(m + 119);
    EXPECT_FALSE(h.shown("Bien"));
    advance_to(m + 120);
    EXPECT_TRUE(h.shown("Bien"));
    EXPECT_TRUE(h.timer("Timer1").is_enabled()) << "draw request at count 2";

    advance_to(m + 839);
    EXPECT_TRUE(h.shown("Bien"));
    EXPECT_FALSE(h.shown("Pimbal"));
    EXPECT_EQ(pairs_counted(), 0);
    EXPECT_EQ(h.caption("Contadortimer3"), "13");

    advance_to(m + 840);
    EXPECT_FALSE(h.shown("Bien"));
    EXPECT_TRUE(h.shown("Pimbal"));
    EXPECT_EQ(pairs_counted(), 1);
    EXPECT_TRUE(h.timer("Timer1").is_enabled()) << "draw request at the end";
    EXPECT_TRUE(h.timer("Timer5").is_enabled());
    EXPECT_FALSE(h.timer("Timer3").is_enabled());
    EXPECT_EQ(h.caption("Contadortimer3"), "0");

    h.advance(3000);
    EXPECT_EQ(pairs_counted(), 1);
    EXPECT_FALSE(h.shown("Bien"));

    // A later run counts its own pair only.
    Millis const later = match("Nueve", "NueveA");
    advance_to(later + 840);
    EXPECT_EQ(pairs_counted(), 2);
}

TEST_F(Sequences, PrizeMatchShowsThePanelWithoutTaponUntilItsEnd)
{
    // Whatever the wrong-answer message left in the light panel's caption goes at the prize end.
    h.label("Fondopregunta2").set_caption("mensaje");
    Millis const m = match("Treintayseis", "TreintayseisA");
    expect_prize_panel(true);
    EXPECT_FALSE(h.shown("Tapon"));

    // The tiles around the panel stay pickable.
    h.click("Uno");
    EXPECT_EQ(h.caption("B"), "1");

    advance_to(m + 119);
    EXPECT_FALSE(h.shown("Bien"));
    advance_to(m + 120);
    EXPECT_TRUE(h.shown("Bien"));
    advance_to(m + 1319);
    expect_prize_panel(true);
    EXPECT_TRUE(h.shown("Bien"));
    EXPECT_EQ(h.caption("Contadortimer2"), "21");
    EXPECT_EQ(pairs_counted(), 0);

    advance_to(m + 1320);
    expect_prize_panel(false);
    EXPECT_FALSE(h.shown("Bien"));
    EXPECT_EQ(h.caption("Fondopregunta2"), "");
    EXPECT_TRUE(h.shown("Pimbal")) << "shown even with an attempt open";
    EXPECT_EQ(pairs_counted(), 1);
    EXPECT_TRUE(h.timer("Timer5").is_enabled());
    EXPECT_TRUE(h.timer("Timer1").is_enabled());
    EXPECT_FALSE(h.timer("Timer2").is_enabled());
    EXPECT_EQ(h.caption("Contadortimer2"), "0");
}

struct JoinCase {
    char const* kind;
    char const* first[2];
    char const* second[2];
    Millis run_length; // the run's last count at 60 ms a tick
};

// The second pairs lie outside the prize panel the first prize match raises.
JoinCase const joins[] = {
    { "ordinary", { "Cuatro", "CuatroA" }, { "Nueve", "NueveA" }, 840 },
    { "prize", { "Treintayseis", "TreintayseisA" }, { "Cincuentaydos", "CincuentaydosA" }, 1320 },
};

TEST_F(Sequences, AMatchOfTheSameKindJoinsTheRunningRun)
{
    for (auto const& j : joins) {
        SCOPED_TRACE(j.kind);
        h.advance(5000);
        long const before = pairs_counted();
        Millis const m = match(j.first[0], j.first[1]);
        advance_to(m + 300);
        match(j.second[0], j.second[1]);

        advance_to(m + 420);
        EXPECT_TRUE(h.shown("Bien"));
        advance_to(m + j.run_length - 1);
        EXPECT_TRUE(h.shown("Bien"));
        EXPECT_EQ(pairs_counted(), before) << "nothing counted before the run's end";

        advance_to(m + j.run_length);
        EXPECT_FALSE(h.shown("Bien"));
        EXPECT_EQ(pairs_counted(), before + 2);

        // The later match did not restart the run: nothing more happens 300 ms on.
        advance_to(m + 300 + j.run_length);
        EXPECT_EQ(pairs_counted(), before + 2);
        EXPECT_FALSE(h.shown("Bien"));
    }
    EXPECT_EQ(pairs_counted(), 4);
}

TEST_F(Sequences, PrizeMatchDuringAMatchRunMakesTwoRuns)
{
    Millis const m = match("Cuatro", "CuatroA");
    advance_to(m + 300);
    match("Treintayseis", "TreintayseisA");

    advance_to(m + 839);
    EXPECT_EQ(pairs_counted(), 0);
    advance_to(m + 840);
    EXPECT_EQ(pairs_counted(), 1);
    EXPECT_FALSE(h.shown("Bien")) << "the first end hides it although the prize run goes on";
    EXPECT_FALSE(h.timer("Timer3").is_enabled());
    EXPECT_TRUE(h.timer("Timer2").is_enabled());
    expect_prize_panel(true);

    // The prize run's count 2 is long past, so "¡Bien!" stays down until its end.
    advance_to(m + 1619);
    EXPECT_FALSE(h.shown("Bien"));
    EXPECT_EQ(pairs_counted(), 1);
    expect_prize_panel(true);
    advance_to(m + 1620);
    EXPECT_EQ(pairs_counted(), 2);
    expect_prize_panel(false);
}

TEST_F(Sequences, OrdinaryMatchLateInAPrizeRunBringsBienBack)
{
    Millis const p = match("Treintayseis", "TreintayseisA");
    advance_to(p + 1250);
    Millis const m = match("Cuatro", "CuatroA");

    advance_to(p + 1320);
    EXPECT_FALSE(h.shown("Bien"));
    EXPECT_EQ(pairs_counted(), 1);
    advance_to(m + 120);
    EXPECT_TRUE(h.shown("Bien"));
    advance_to(m + 840);
    EXPECT_FALSE(h.shown("Bien"));
    EXPECT_EQ(pairs_counted(), 2);
}

}
