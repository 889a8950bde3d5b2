// The title screen, the first rules panel and the start of play.
#include "game/board.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

using testing_support::GameHarness;

namespace {

TEST(Title, JugarShowsEveryTileUnderTheRulesPanel)
{
    GameHarness h;
    bool title_gone_at_refresh = false;
    // The flag is taken inside the click, at the refresh, because once the click returns the tiles
    // are up and the order can no longer be seen. It stays false if no refresh comes.
    h.form().set_refresh_handler([&] { title_gone_at_refresh = !h.shown("Jugar1(0)") && !h.shown("Barra2") && !h.shown("Uno"); });
    h.click("Jugar");
    EXPECT_TRUE(title_gone_at_refresh) << "the title leaves the screen before the tiles come";
    for (char const* gone : { "Jugar", "Salir", "Barra1", "Barra2", "Jugar1(23)", "Jugar1(31)" })
        EXPECT_FALSE(h.shown(gone)) << gone;
    for (auto const& pair : game::pairs) {
        EXPECT_TRUE(h.shown(pair.tile));
        EXPECT_TRUE(h.shown(pair.partner()));
    }
    for (char const* up : { "Tapon", "Ayuda2", "Ayuda", "Ayuda3", "Image2" })
        EXPECT_TRUE(h.shown(up)) << up;
    EXPECT_FALSE(h.shown("Pimbal"));
}

TEST(Title, UnderTheFirstRulesPanelOnlyJugarTakesAClick)
{
    GameHarness h;
    h.click("Jugar");
    // Both clicks go to places on the window, so whatever lies on top there takes them. An
    // unmarked tile and a "0" in B show that neither got through.
    h.click_at(h.form().control("Uno").bounds().centre());
    h.click_at(h.form().control("Jugar").bounds().centre()); // where "Jugar" stood: now Tapon
    EXPECT_EQ(h.picture("Uno").border_style(), toolkit::BorderStyle::None);
    EXPECT_EQ(h.caption("B"), "0");
    EXPECT_TRUE(h.shown("Ayuda3"));
    EXPECT_FALSE(h.form().is_unloaded());
}

TEST(Title, JugarOfTheRulesPanelUncoversTheBoard)
{
    GameHarness h;
    h.start_board();
    for (char const* gone : { "Ayuda3", "Ayuda2", "Ayuda", "Tapon" })
        EXPECT_FALSE(h.shown(gone)) << gone;
    EXPECT_TRUE(h.shown("Pimbal"));
    // Tiles count as shown even under the rules panel, so only reachability tells that the board
    // is uncovered.
    EXPECT_TRUE(h.reachable("Uno"));
    EXPECT_EQ(h.caption("B"), "0");
    EXPECT_EQ(h.caption("Contadortimer4"), "15");
}

TEST(Title, ClicksOnTitleLettersBarsAndMascotDoNothing)
{
    GameHarness h;
    for (char const* name : { "Jugar1(0)", "Jugar1(23)", "Barra1", "Image2" }) {
        // A second apart, no click can pass for the second half of a double click, which would be
        // swallowed and prove nothing.
        h.advance(1000);
        h.click(name);
    }
    EXPECT_TRUE(h.shown("Jugar"));
    EXPECT_FALSE(h.form().is_unloaded());
}

TEST(Title, SalirEndsTheProgram)
{
    GameHarness h;
    h.click("Salir");
    EXPECT_FALSE(h.form().is_shown());
    EXPECT_TRUE(h.form().is_unloaded());
}

}
