// A new game from the end and game-over screens: what it resets and what it leaves as it is.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using testing_support::GameHarness;

namespace {

constexpr char const* screen_pieces[] = { "oh", "hasperdido", "intentarlo", "Ayuda2", "findibujos", "Findibujos1",
    "Findibujos2", "Findibujos3", "Findibujos4", "Caramelos2", "Findibujos5", "Findibujos6", "Findibujos7", "Findibujos8",
    "Findibujos9", "Nuevojuego", "Finalsalir", "Label2jugar", "Label2salir", "Labeljugar", "Labelsalir" };

constexpr char const* stripes[] = { "Findibujos5", "Findibujos6", "Findibujos7", "Findibujos8", "Findibujos9" };

constexpr toolkit::Colour light = 0xFFC0C0;
constexpr toolkit::Colour dark = 0xC00000;

// Numbers kept in captions: the labels below the window and the countdown.
bool is_counter(toolkit::Control const& control)
{
    return control.kind() == toolkit::ControlKind::Label && (control.rect().top >= 14000 || control.name() == "Contadortimer4");
}

// Questions drawn in one game stay drawn in the next.
bool kept_by_a_new_game(std::string const& name) { return name.starts_with("A(") || name == "Label1"; }

std::set<std::string> const candy_counts = { "Caramelos", "Caramelos2", "Caramelos3" };

std::vector<bool> asked_flags(GameHarness& h)
{
    std::vector<bool> shown;
    for (int index = 0; index <= 100; ++index)
        shown.push_back(h.form().label("A", index).is_shown());
    return shown;
}

std::map<std::string, toolkit::Colour> stripe_colours(GameHarness& h)
{
    std::map<std::string, toolkit::Colour> colours;
    for (char const* stripe : stripes)
        colours[stripe] = h.label(stripe).back_colour();
    return colours;
}

TEST(NewGame, AfterTheEndScreenResetsTheBoardTimersAndCounters)
{
    GameHarness h;
    testing_support::play_to_the_end_screen(h);
    ASSERT_EQ(h.picture("Sesenta").border_style(), toolkit::BorderStyle::Single) << "a match hides its tiles picked";
    ASSERT_EQ(h.caption("Contadordibujos"), "60");
    h.advance(25 * 60);
    auto const flags = asked_flags(h);
    auto const label1 = h.caption("Label1");
    auto const colours = stripe_colours(h);

    h.click("Labeljugar");

    for (char const* piece : screen_pieces)
        EXPECT_FALSE(h.shown(piece)) << piece;
    for (auto const& pair : game::pairs) {
        for (auto const& name : { std::string(pair.tile), pair.partner() }) {
            EXPECT_TRUE(h.shown(name)) << name;
            EXPECT_EQ(h.picture(name).border_style(), toolkit::BorderStyle::None) << name;
        }
    }
    EXPECT_FALSE(h.shown("Tapon"));
    EXPECT_TRUE(h.shown("Pimbal"));
    EXPECT_FALSE(h.shown("Ayuda3")) << "no rules panel comes again";

    // Timers and counters go back to what a freshly built window holds, but the candy counts,
    // which read the 50 candies a game starts with.
    GameHarness fresh;
    for (auto* timer : fresh.clock.timers())
        EXPECT_EQ(h.timer(timer->name()).is_enabled(), timer->is_enabled()) << timer->name();
    for (auto* control : fresh.form().stacking()) {
        std::string const& name = control->name();
        if (!is_counter(*control) || kept_by_a_new_game(name) || candy_counts.contains(name))
            continue;
        EXPECT_EQ(h.caption(name), fresh.caption(name)) << name;
    }
    for (auto const& candies : candy_counts)
        EXPECT_EQ(h.caption(candies), "50") << candies;

    EXPECT_EQ(asked_flags(h), flags) << "questions drawn stay drawn";
    EXPECT_EQ(h.caption("Label1"), label1);
    EXPECT_EQ(stripe_colours(h), colours);
}

TEST(NewGame, AfterTheGameOverTheCandiesStartAgainAt50)
{
    GameHarness h;
    h.start_board();
    testing_support::match_and_wait(h, testing_support::pair_number(5));
    h.label("Caramelosfallo").set_number(54); // the answer leaves 55 - 57
    testing_support::lose_candies_once(h);
    ASSERT_TRUE(h.shown("oh"));

    h.click("Labeljugar");
    EXPECT_TRUE(h.shown("Cinco"));
    EXPECT_TRUE(h.shown("CincoA"));
    h.click("Pimbal");
    EXPECT_EQ(h.caption("Caramelos"), "50");
    h.click("Pimbal4");

    h.advance(1000);
    testing_support::lose_candies_once(h);
    EXPECT_FALSE(h.shown("oh")) << "the first wrong answer of a new game does not end it";
    h.click("Pimbal");
    EXPECT_EQ(h.caption("Caramelos"), "47");
}

// The blinking stops where it stands and the next screen starts from there.
TEST(NewGame, TheStripesKeepTheirColoursIntoTheNextScreen)
{
    GameHarness h;
    testing_support::play_to_the_game_over_screen(h);
    h.advance(25 * 60);
    ASSERT_EQ(h.label("Findibujos6").back_colour(), light);
    ASSERT_EQ(h.label("Findibujos5").back_colour(), dark);
    h.click("Labeljugar");

    h.advance(1000);
    h.label("Caramelosfallo").set_number(48);
    testing_support::lose_candies_once(h);
    ASSERT_TRUE(h.shown("oh"));
    h.advance(4 * 60);
    EXPECT_EQ(h.label("Findibujos6").back_colour(), light);
    EXPECT_EQ(h.label("Findibujos5").back_colour(), dark);
    h.advance(60);
    for (char const* stripe : stripes)
        EXPECT_EQ(h.label(stripe).back_colour(), light) << stripe << ": all five light from the 5th tick";
}

class PanelsLeftStanding : public testing::Test {
protected:
    // The last pair counted, the pause menu opened in the moments before the end screen covers it.
    void open_menu_just_before_the_end_screen()
    {
        h.start_board();
        testing_support::match_every_pair(h);
        ASSERT_TRUE(h.shown("Pimbal"));
        h.click("Pimbal");
        ASSERT_EQ(h.caption("Caramelos"), "360");
    }

    GameHarness h;
};

TEST_F(PanelsLeftStanding, ThePauseMenuStandsOverTheNewBoard)
{
    open_menu_just_before_the_end_screen();
    testing_support::wait_for_end_screen(h);
    EXPECT_FALSE(h.reachable("Pimbal4")) << "the end screen covers the menu";

    h.click("Labeljugar");
    for (char const* piece : { "Fondopregunta1", "Fondopregunta2", "Pimbal1", "Caramelos", "Pimbal2", "Pimbal3", "Pimbal4", "Pimbal5" })
        EXPECT_TRUE(h.shown(piece)) << piece;
    EXPECT_EQ(h.caption("Caramelos"), "50");
    EXPECT_FALSE(h.shown("Tapon"));
    h.click("Uno");
    EXPECT_EQ(h.picture("Uno").border_style(), toolkit::BorderStyle::Single) << "tiles around the menu take picks";

    h.click("Pimbal4");
    EXPECT_FALSE(h.shown("Pimbal1"));
    EXPECT_FALSE(h.shown("Fondopregunta2"));
    EXPECT_TRUE(h.shown("Pimbal"));
}

TEST_F(PanelsLeftStanding, TheRulesStandWithoutTheirFrame)
{
    open_menu_just_before_the_end_screen();
    h.click("Pimbal3");
    testing_support::wait_for_end_screen(h);

    h.click("Labeljugar");
    EXPECT_TRUE(h.shown("Ayuda"));
    EXPECT_TRUE(h.shown("Ayuda4"));
    EXPECT_FALSE(h.shown("Ayuda2"));
    h.click("Ayuda4");
    EXPECT_FALSE(h.shown("Ayuda"));
    EXPECT_TRUE(h.shown("Pimbal4")) << "the menu is under the rules";
}

// A match made between the wrong answer's hand-back and the game over is cut short by the new game:
// its pair belonged to the last game and is not counted in the new one.
TEST(NewGame, AMatchRunCutShortCountsNothing)
{
    GameHarness h;
    h.start_board();
    h.advance(1000);
    h.label("Caramelosfallo").set_number(54); // with the pair matched below, the check finds 55 - 57
    testing_support::miss_and_answer_wrong(h);
    h.advance(testing_support::wrong_answer_sequence_ms + 60);
    testing_support::match(h, testing_support::pair_number(7));
    h.advance(testing_support::game_over_check_ms - 60);
    ASSERT_TRUE(h.shown("oh"));
    ASSERT_TRUE(h.timer("Timer3").is_enabled());

    h.click("Labeljugar");
    EXPECT_FALSE(h.timer("Timer3").is_enabled());
    testing_support::match_and_wait(h, testing_support::pair_number(9));
    EXPECT_EQ(h.caption("Contadordibujos"), "1");
}

}
