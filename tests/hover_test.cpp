// Hover colours: which mouse moves write which fore colours, hidden texts included.
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

using testing_support::GameHarness;

namespace {

enum class Screen { Title, FirstRules, Board, PauseMenu, MenuRules, GameOver };

// Expects a new harness, which stands on the title screen, and goes on from there by clicks, or by
// a helper for the game-over screen. Getting there may leave hover colours behind, so the caller
// writes its markers afterwards.
void bring_up(GameHarness& h, Screen screen)
{
    switch (screen) {
    case Screen::Title:
        return;
    case Screen::FirstRules:
        h.click("Jugar");
        return;
    case Screen::Board:
        h.start_board();
        return;
    case Screen::PauseMenu:
        h.start_board();
        h.click("Pimbal");
        return;
    case Screen::MenuRules:
        h.start_board();
        h.click("Pimbal");
        h.click("Pimbal3");
        return;
    case Screen::GameOver:
        testing_support::play_to_the_game_over_screen(h);
        return;
    }
}

// Every text a hover handler writes; whatever a move does not write keeps the marker.
constexpr char const* coloured_texts[] = { "Jugar", "Salir", "Ayuda3", "Ayuda4", "Pimbal3", "Pimbal4", "Pimbal5",
    "Labeljugar", "Labelsalir", "R1", "R2", "R3" };
// Has to differ from every colour a handler writes; otherwise a write could not be told from a
// text left alone.
constexpr toolkit::Colour marker = 0x123456;

using Writes = std::map<std::string, toolkit::Colour>;

// writes is the full list for the move: a text absent from it must keep the marker. on_the_frame
// takes a point on the control's left strip instead of asking the harness for a reachable one.
struct HoverCase {
    Screen screen;
    char const* over;
    bool on_the_frame; // the frame is 120 twips wide around the rules text and the end screens' panel
    Writes writes;
};

// The result becomes part of a GoogleTest name, so it may hold letters, digits and underscores
// only. The switch has no default, which lets a compiler warn when a new Screen lacks its case.
std::string screen_name(Screen screen)
{
    switch (screen) {
    case Screen::Title:
        return "Title";
    case Screen::FirstRules:
        return "FirstRules";
    case Screen::Board:
        return "Board";
    case Screen::PauseMenu:
        return "PauseMenu";
    case Screen::MenuRules:
        return "MenuRules";
    case Screen::GameOver:
        return "GameOver";
    }
    return "";
}

// The handler under test and the screen it is tried on, e.g. Tapon_MouseMove_OnPauseMenu.
std::string handler_on_screen(HoverCase const& c)
{
    // The screen keeps the names unique within the suite, as GoogleTest demands: Tapon is tried on
    // both FirstRules and PauseMenu.
    return std::string(c.over) + "_MouseMove_On" + screen_name(c.screen);
}

void PrintTo(HoverCase const& c, std::ostream* os) { *os << handler_on_screen(c); }

std::string case_name(testing::TestParamInfo<HoverCase> const& info) { return handler_on_screen(info.param); }

class Hover : public testing::TestWithParam<HoverCase> { };

// Paints the twelve texts with the marker, makes one move and compares all twelve, so a colour
// written to the wrong text fails just as one left out does.
TEST_P(Hover, MoveWritesExactlyItsColours)
{
    auto const& c = GetParam();
    GameHarness h;
    bring_up(h, c.screen);
    for (char const* text : coloured_texts)
        h.label(text).set_fore_colour(marker);

    auto const& control = h.form().control(c.over);
    // 60 is half of the 120-twip frame, so the point lies in the middle of the left strip, at half
    // the control's height.
    toolkit::Point const at = c.on_the_frame ? toolkit::Point { control.bounds().left + 60, control.bounds().centre().y }
                                             : h.reachable_point(c.over);
    // If another control lay on top, the move would go to that one and the colours would prove
    // nothing about the handler under test.
    ASSERT_EQ(h.form().control_at(at), &control) << c.over << " is not under the pointer";
    h.move_to(at.x, at.y);

    for (char const* text : coloured_texts) {
        auto const written = c.writes.find(text);
        toolkit::Colour const expected = written == c.writes.end() ? marker : written->second;
        // Hidden texts are compared too: Tapon, for one, writes R1 to R3 while no question is up.
        EXPECT_EQ(h.label(text).fore_colour(), expected) << "over " << c.over << ": " << text << (h.shown(text) ? "" : " (hidden)");
    }
}

// Colours hold blue in the high byte, then green, then red: 0x800000 is navy, and 0x80FFFF in the
// cases below is a light yellow, not a cyan.
constexpr toolkit::Colour rest = 0xC00000;
constexpr toolkit::Colour pink = 0xFF80FF;
constexpr toolkit::Colour purple = 0xC000C0;
constexpr toolkit::Colour navy = 0x800000;

// Tapon writes ten of the twelve texts and leaves out Jugar and Salir, which Image1 sets back.
// Image1 has the same writes on Title and Board, so its handler must not depend on the screen.
INSTANTIATE_TEST_SUITE_P(Handlers, Hover,
    testing::Values(HoverCase { Screen::Title, "Jugar", false, { { "Salir", purple }, { "Jugar", 0x80FFFF } } },
        HoverCase { Screen::Title, "Salir", false, { { "Jugar", 0x008080 }, { "Salir", 0xC0FFC0 } } },
        HoverCase { Screen::Title, "Image1", false, { { "Jugar", 0x008080 }, { "Salir", purple }, { "Ayuda3", rest } } },
        HoverCase { Screen::Board, "Image1", false, { { "Jugar", 0x008080 }, { "Salir", purple }, { "Ayuda3", rest } } },
        HoverCase { Screen::FirstRules, "Ayuda3", false, { { "Ayuda3", pink } } },
        HoverCase { Screen::MenuRules, "Ayuda4", false, { { "Ayuda4", pink } } },
        HoverCase { Screen::FirstRules, "Ayuda", false, { { "Ayuda3", rest }, { "Ayuda4", rest } } },
        HoverCase { Screen::FirstRules, "Ayuda2", true,
            { { "Ayuda3", rest }, { "Ayuda4", rest }, { "Labeljugar", rest }, { "Labelsalir", rest } } },
        HoverCase { Screen::GameOver, "Ayuda2", true,
            { { "Ayuda3", rest }, { "Ayuda4", rest }, { "Labeljugar", rest }, { "Labelsalir", rest } } },
        HoverCase { Screen::PauseMenu, "Pimbal3", false, { { "Pimbal3", pink }, { "Pimbal4", rest }, { "Pimbal5", rest } } },
        HoverCase { Screen::PauseMenu, "Pimbal4", false, { { "Pimbal4", pink }, { "Pimbal3", rest }, { "Pimbal5", rest } } },
        HoverCase { Screen::PauseMenu, "Pimbal5", false, { { "Pimbal5", pink }, { "Pimbal4", rest }, { "Pimbal3", rest } } },
        HoverCase { Screen::GameOver, "Labeljugar", false, { { "Labeljugar", purple } } },
        HoverCase { Screen::GameOver, "Labelsalir", false, { { "Labelsalir", purple } } },
        HoverCase { Screen::GameOver, "Label2jugar", false, { { "Labeljugar", rest } } },
        HoverCase { Screen::GameOver, "Label2salir", false, { { "Labelsalir", rest } } },
        HoverCase { Screen::GameOver, "findibujos", false, { { "Labeljugar", rest }, { "Labelsalir", rest } } },
        HoverCase { Screen::FirstRules, "Tapon", false,
            { { "Ayuda3", rest }, { "Ayuda4", rest }, { "R1", navy }, { "R2", navy }, { "R3", navy }, { "Pimbal5", rest },
                { "Pimbal4", rest }, { "Pimbal3", rest }, { "Labeljugar", rest }, { "Labelsalir", rest } } },
        HoverCase { Screen::PauseMenu, "Tapon", false,
            { { "Ayuda3", rest }, { "Ayuda4", rest }, { "R1", navy }, { "R2", navy }, { "R3", navy }, { "Pimbal5", rest },
                { "Pimbal4", rest }, { "Pimbal3", rest }, { "Labeljugar", rest }, { "Labelsalir", rest } } }),
    case_name);

// None of these moves brings the stored 0xFF00FF back: Image1 and Jugar both set Salir to
// 0xC000C0, so its look at rest differs once the pointer has been around.
TEST(TitleSalir, MagentaUntilFirstWrittenThenPurple)
{
    GameHarness h;
    EXPECT_EQ(h.label("Salir").fore_colour(), 0xFF00FFu);
    h.move_to("Salir");
    EXPECT_EQ(h.label("Salir").fore_colour(), 0xC0FFC0u);
    h.move_to("Image1");
    EXPECT_EQ(h.label("Salir").fore_colour(), purple);
    h.move_to("Jugar");
    EXPECT_EQ(h.label("Salir").fore_colour(), purple);
}

// No move over a surface, no rest colour: a clicked item shows its highlight when it is next shown.
TEST(HoverHighlight, StaysOnAClickedItemUntilASurfaceSetsItBack)
{
    GameHarness h;
    h.start_board();
    h.click("Pimbal");
    h.move_to("Pimbal4");
    h.click("Pimbal4");
    // Opens the menu again with no move over a resetting surface in between, so the pink that
    // move_to set is still there.
    h.click("Pimbal");
    EXPECT_EQ(h.label("Pimbal4").fore_colour(), pink);
    h.move_to("Fondopregunta2");
    EXPECT_EQ(h.label("Pimbal4").fore_colour(), rest);
}

}
