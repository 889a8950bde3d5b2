// Whole games through the dispatch path: one won, one lost, a third begun and quit.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

using testing_support::GameHarness;

namespace {

toolkit::Point middle_of(game::TilePlace place, int size)
{
    return { place.left + size / 2.0, place.top + size / 2.0 };
}

TEST(WholeGame, WonThenLostThenQuit)
{
    GameHarness h;
    h.click("Jugar");
    h.click("Ayuda3");
    h.advance(1000);

    // Every pair picked where its tiles stand, each sequence run out before the next pick.
    for (auto const& pair : game::pairs) {
        h.click_at(middle_of(pair.tile_at, pair.size));
        h.click_at(middle_of(pair.partner_at, pair.size));
        ASSERT_FALSE(h.shown(pair.tile)) << pair.tile << " not matched";
        ASSERT_FALSE(h.shown(pair.partner())) << pair.partner() << " not matched";
        h.advance(pair.is_prize ? testing_support::prize_sequence_ms : testing_support::match_sequence_ms);
    }
    EXPECT_EQ(h.caption("Contadordibujos"), "60");
    h.advance(600);
    for (char const* piece : { "Findibujos1", "Findibujos2", "Findibujos3", "Caramelos2", "Findibujos4", "Labeljugar", "Labelsalir" })
        EXPECT_TRUE(h.shown(piece)) << piece;
    EXPECT_EQ(h.caption("Caramelos2"), "360");

    h.click("Labeljugar");
    EXPECT_TRUE(h.shown("Uno"));
    EXPECT_FALSE(h.shown("Caramelos2"));
    h.advance(1000);

    // From 50, sixteen wrong answers leave 2 and the seventeenth leaves -1.
    for (int wrong = 1; wrong <= 16; ++wrong) {
        testing_support::lose_candies_once(h);
        ASSERT_FALSE(h.shown("oh")) << "after wrong answer " << wrong;
    }
    EXPECT_EQ(h.caption("Caramelos3"), "2");
    testing_support::lose_candies_once(h);
    for (char const* piece : { "oh", "hasperdido", "intentarlo", "Labeljugar", "Labelsalir" })
        EXPECT_TRUE(h.shown(piece)) << piece;
    EXPECT_EQ(h.caption("Caramelos3"), "-1");

    h.click("Labeljugar");
    EXPECT_FALSE(h.shown("oh"));
    h.click("Pimbal");
    EXPECT_EQ(h.caption("Caramelos"), "50");
    h.click("Pimbal5");
    EXPECT_FALSE(h.form().is_shown());
    EXPECT_TRUE(h.form().is_unloaded());
}

}
