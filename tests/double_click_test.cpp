// A child's double click on a button that uncovers the board, or on a tile that brings up the
// question, is one click: its second press picks or answers nothing beneath.
#include "game/board.h"
#include "support/board_play.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

using testing_support::GameHarness;
using toolkit::Point;

namespace {

// A quick double click: well inside the double-click time, with the game's timers running between.
constexpr toolkit::Millis press_gap = 150;

void double_click_at(GameHarness& h, Point p, std::function<void()> const& after_first = {})
{
    h.click_at(p);
    if (after_first)
        after_first();
    h.advance(press_gap);
    h.click_at(p);
}

toolkit::Picture* tile_at(GameHarness& h, Point p)
{
    toolkit::Control* under = h.form().control_at(p);
    for (auto const& pair : game::pairs) {
        for (auto const& name : { std::string(pair.tile), pair.partner() }) {
            if (under && under->name() == name)
                return &h.picture(name);
        }
    }
    return nullptr;
}

bool is_tile(std::string const& name)
{
    for (auto const& pair : game::pairs) {
        if (name == pair.tile || name == pair.partner())
            return true;
    }
    return false;
}

// A point where the control takes the click now and a tile lies beneath it in the stacking.
std::optional<Point> point_over_a_tile(GameHarness& h, std::string const& name)
{
    toolkit::Control& control = h.form().control(name);
    toolkit::Rect r = control.bounds();
    constexpr int steps = 16;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            Point p { r.left + r.width * (i + 0.5) / steps, r.top + r.height * (j + 0.5) / steps };
            if (h.form().control_at(p) != &control)
                continue;
            for (auto const* beneath : h.form().stacking()) {
                if (is_tile(beneath->name()) && beneath->bounds().contains(p))
                    return p;
            }
        }
    }
    return {};
}

bool nothing_picked(GameHarness& h)
{
    for (auto const& pair : game::pairs) {
        if (h.picture(pair.tile).border_style() != toolkit::BorderStyle::None
            || h.picture(pair.partner()).border_style() != toolkit::BorderStyle::None)
            return false;
    }
    return h.label("B").number() == 0 && !h.timer("Timer4").is_enabled();
}

struct UncoverCase {
    char const* what;
    void (*setup)(GameHarness&);
    char const* button;       // it closes its screen and uncovers the board
    std::optional<Point> at;  // where the child clicks; else any spot of the button over a tile
    char const* tile;         // the tile the first click uncovers there, when it matters
};

void PrintTo(UncoverCase const& c, std::ostream* os) { *os << c.what; }

void first_rules_panel(GameHarness& h) { h.click("Jugar"); }

void end_screen(GameHarness& h) { testing_support::play_to_the_end_screen(h); }

void game_over_screen(GameHarness& h)
{
    testing_support::play_to_the_game_over_screen(h);
    ASSERT_TRUE(h.shown("Labeljugar"));
}

void pause_menu(GameHarness& h)
{
    h.start_board();
    h.click("Pimbal");
}

class DoubleClickThatUncoversTheBoard : public testing::TestWithParam<UncoverCase> { };

TEST_P(DoubleClickThatUncoversTheBoard, PicksNothingBeneathAndTheNextPressPicks)
{
    auto const& c = GetParam();
    GameHarness h;
    c.setup(h);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    h.advance(1000);
    std::optional<Point> at = c.at ? c.at : point_over_a_tile(h, c.button);
    ASSERT_TRUE(at) << "no spot of " << c.button << " lies over a tile";
    ASSERT_EQ(h.form().control_at(*at)->name(), c.button);

    toolkit::Picture* beneath = nullptr;
    double_click_at(h, *at, [&] { beneath = tile_at(h, *at); });
    ASSERT_NE(beneath, nullptr) << "the first click uncovers a tile under the pointer";
    if (c.tile) {
        EXPECT_EQ(beneath->name(), c.tile);
    }
    EXPECT_FALSE(h.shown(c.button));
    EXPECT_TRUE(h.shown("Pimbal"));
    EXPECT_TRUE(nothing_picked(h));

    h.advance(2000); // the countdown a pick would have started would run here
    EXPECT_TRUE(nothing_picked(h));
    EXPECT_FALSE(h.shown("Tiempo"));

    h.click_at(*at);
    EXPECT_EQ(beneath->border_style(), toolkit::BorderStyle::Single) << "a later press is a pick";
    EXPECT_EQ(h.label("B").number(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, DoubleClickThatUncoversTheBoard,
    testing::Values(
        UncoverCase { "JUGAR of the first rules panel", first_rules_panel, "Ayuda3", Point { 8950, 5940 }, "VeinteA" },
        UncoverCase { "Jugar of the end screen", end_screen, "Labeljugar", {}, nullptr },
        UncoverCase { "Jugar of the game-over screen", game_over_screen, "Labeljugar", {}, nullptr },
        UncoverCase { "Continuar jugando", pause_menu, "Pimbal4", {}, nullptr }),
    [](auto const& info) {
        std::string name;
        for (char const* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The answers are loaded, hidden, by the draw before the miss shows them: a spot inside one of
// them and on a tile that is not the first pick's pair is where a child's second press lands.
std::optional<Point> tile_spot_under_an_answer(GameHarness& h, game::Pair const& first_pick)
{
    for (char const* answer : { "R1", "R2", "R3" }) {
        toolkit::Rect box = h.form().control(answer).bounds();
        for (auto const& pair : game::pairs) {
            if (&pair == &first_pick)
                continue;
            for (auto const& name : { std::string(pair.tile), pair.partner() }) {
                toolkit::Rect overlap = box.intersected(h.form().control(name).bounds());
                if (overlap.is_empty())
                    continue;
                Point p = overlap.centre();
                if (h.form().control_at(p) == &h.form().control(name))
                    return p;
            }
        }
    }
    return {};
}

TEST(DoubleClick, OnATileThatMissesAnswersNothingUnderThePointer)
{
    GameHarness h;
    h.start_board();
    h.advance(1000);
    auto const& first = testing_support::pair_number(1);
    h.click(first.tile);
    auto at = tile_spot_under_an_answer(h, first);
    ASSERT_TRUE(at) << "no tile lies under an answer";
    long const answered = h.label("Contadorpreg").number();

    std::string under_second_press;
    double_click_at(h, *at, [&] { under_second_press = h.form().control_at(*at)->name(); });
    EXPECT_TRUE(under_second_press == "R1" || under_second_press == "R2" || under_second_press == "R3")
        << under_second_press;
    EXPECT_EQ(h.label("Contadorpreg").number(), answered);
    for (char const* up : { "Pregunta", "R1", "R2", "R3", "fallo", "Tapon" })
        EXPECT_TRUE(h.shown(up)) << up;

    h.advance(press_gap);
    h.click_at(*at);
    EXPECT_EQ(h.label("Contadorpreg").number(), answered + 1) << "a later press answers";
}

}
